#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zenth {

/// A saved JSON document: a local copy in the save folder, optionally encrypted with the save cipher, and a shipped
/// default "Data/JSON/<name>" that a first start copies.
class JsonDocument {
 public:
  static constexpr const char* path = "Data/JSON/";

  /// The text of the local copy, or of the shipped default, which then becomes the local copy. Nothing when the
  /// local copy cannot be read or decrypted; "" when there is no default either.
  std::optional<std::string> InitData(std::string_view fileName, bool isCreateAnotherData, bool isEncryptData,
                                      bool isDeleteAndNew);
  /// Loads the document through `read`, which throws when a text is no document of this kind. A local copy that
  /// cannot be read, decrypted or taken by `read` is kept aside as "NAME.broken", and the shipped default, which then
  /// becomes the local copy, is read in its place. False when neither was read: the caller starts from its defaults.
  bool ReadDocument(std::string_view fileName, bool isEncryptData, const std::function<void(const std::string&)>& read);
  /// Takes `json` as the document and writes it as the local copy.
  void InitData(std::string_view fileName, std::string_view json, bool isEncryptData);
  /// Writes the local copy when the document has one. Says whether it reached the disk; on failure the last good
  /// copy stays.
  virtual bool SaveData(std::string_view jsonStr);
  virtual ~JsonDocument() = default;

  const std::string& DataFileName() const { return fileName; }
  bool IsCreateAnotherData() const { return createAnotherData; }
  bool IsEncryptData() const { return encryptData; }
  const std::string& Text() const { return jsonStr; }

 private:
  std::string fileName;
  bool createAnotherData = false;
  bool encryptData = false;
  std::string jsonStr;
};

/// The base of each document class `T`, which has one instance made on first use.
template <class T>
class IJsonData : public JsonDocument {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};

}  // namespace zenth

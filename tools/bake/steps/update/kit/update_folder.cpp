/*
 * Packs a release's bundles into an update folder and carries their version numbers from one run
 * to the next. WriteUpdateFolder reads the list that the last run left, compares a hash of each
 * bundle's assets with the recorded one, and publishes each bundle as a zip inside an LZMA stream.
 * The list in the folder is the only memory between runs: without it every bundle starts again at
 * version 1.
 */
#include "tools/bake/steps/update/kit/update_folder.h"

#include <lzma.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace zenth::bake {
namespace {

/// A fixed time stamp, so that the same assets give the same bundle.
constexpr time_t kStamp = 315532800;

/// Over the assets, not the zip bytes, so that the version follows the content alone.
std::string HashOf(const std::map<std::string, std::string>& assets) {
  // The map is walked in name order, so the order in which assets were added does not matter.
  uint64_t crc = 0;
  for (const auto& [name, bytes] : assets) {
    // Each call continues from the checksum so far. The name is included, so renaming an asset
    // changes the hash too.
    crc = lzma_crc64(reinterpret_cast<const uint8_t*>(name.data()), name.size(), crc);
    crc = lzma_crc64(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), crc);
  }
  return fmt::format("{:016x}", crc);
}

struct Row {
  int version = 0;
  std::string hash;
};

std::map<std::string, Row> ReadList(const Path& file) {
  std::map<std::string, Row> rows;
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return rows;
  const std::vector<std::string_view> lines = Split(*text, '\r');
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string_view> cells = Split(lines[line], ',');
    if (cells.size() < 5) continue;
    rows[std::string(cells[1])] = {ParseNumber<int>(Trim(cells[2])).value_or(0), std::string(cells[4])};
  }
  return rows;
}

/// Readable by a server that runs as another user.
void Publish(const Path& file, std::string_view bytes) {
  WriteFileSafely(file, bytes);
  using std::filesystem::perms;
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

}  // namespace

std::string ZipBundle(const std::map<std::string, std::string>& assets) {
  // libzip writes to a file here, so the archive takes a detour through the temporary folder. The
  // process id and the map's address keep bundles that are made at the same time apart.
  const Path file = std::filesystem::temp_directory_path() /
                    fmt::format("zenth-bundle-{}-{}.zip", ::getpid(), static_cast<const void*>(&assets));
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) throw std::runtime_error("cannot make " + file.string());
  for (const auto& [name, bytes] : assets) {
    // The 0 tells libzip not to free the bytes. It reads them only in `zip_close`, so `assets`
    // must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // The archive owns a source only once it has been added; after a failed add it must be freed
      // here.
      if (source) zip_source_free(source);
      zip_discard(archive);
      throw std::runtime_error("cannot add " + name + " to a bundle");
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kStamp, 0);
  }
  // The real writing happens in this call. If it fails, the archive is still open and has to be
  // discarded.
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    throw std::runtime_error("cannot write " + file.string());
  }
  std::string bytes = ReadFile(file).value();
  std::filesystem::remove(file);
  return bytes;
}

std::string PackLzmaAlone(std::string_view bytes) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 6);
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_alone_encoder(&stream, &options) != LZMA_OK) throw std::runtime_error("the LZMA coder cannot start");
  // The coder is called just once, so the buffer must hold the whole output: 2000 bytes get 4024.
  // If it were too small, the result would not be LZMA_STREAM_END and the function would throw.
  std::string packed(bytes.size() + bytes.size() / 2 + 1024, '\0');
  stream.next_in = reinterpret_cast<const uint8_t*>(bytes.data());
  stream.avail_in = bytes.size();
  stream.next_out = reinterpret_cast<uint8_t*>(packed.data());
  stream.avail_out = packed.size();
  const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
  const size_t size = packed.size() - stream.avail_out;
  lzma_end(&stream);
  if (result != LZMA_STREAM_END) throw std::runtime_error("the LZMA coder failed");
  // The header is 13 bytes long: one of properties, four of dictionary size, then the unpacked
  // size from offset 5, lowest byte first. A size of 300 is stored as 2C 01 and six zeros.
  packed.resize(size);
  // The coder leaves the size unknown; the game's files state it.
  for (int i = 0; i < 8; ++i)
    packed[5 + i] = static_cast<char>((static_cast<uint64_t>(bytes.size()) >> (8 * i)) & 0xff);
  return packed;
}

std::vector<std::string> WriteUpdateFolder(const Path& folder, const UpdateRelease& release) {
  std::map<std::string, std::map<std::string, std::string>> bundles = release.bundles;
  nlohmann::json manifest = nlohmann::json::object();
  for (const auto& [name, assets] : release.bundles) {
    // A bundle without dependencies still gets an entry, an empty list.
    manifest[name] = release.dependencies.contains(name) ? release.dependencies.at(name) : std::vector<std::string>{};
  }
  bundles["Bundle"] = {{"manifest.json", manifest.dump(2)}};

  const Path listFile = folder / "ResourceInfoData.csv";
  const std::map<std::string, Row> previous = ReadList(listFile);
  std::vector<std::string> changed;
  std::string list = "id,bundleName,versionCode,crc,hashCode";
  int id = 0;
  for (const auto& [name, assets] : bundles) {
    const std::string hash = HashOf(assets);
    const auto old = previous.find(name);
    // A new bundle starts at 1. One recorded at version 4 stays at 4 if its hash is the same and
    // becomes 5 if it is not.
    int version = old == previous.end() ? 1 : old->second.version;
    if (old == previous.end() || old->second.hash != hash) {
      if (old != previous.end()) ++version;
      changed.push_back(name);
    }
    const std::string bundle = ZipBundle(assets);
    // This checksum covers the zip before LZMA packing, unlike `hash`, which covers the assets.
    const uint32_t crc = lzma_crc32(reinterpret_cast<const uint8_t*>(bundle.data()), bundle.size(), 0);
    Publish(folder / (name + ".7z"), PackLzmaAlone(bundle));
    list += fmt::format("\r{},{},{},{:08x},{}", ++id, name, version, crc, hash);
  }
  // Written after all the bundles: if packing one throws, the old list stays, and the next run
  // compares against the old hashes again.
  Publish(listFile, list);
  Publish(folder / "resVer.txt", fmt::format("{}\n{}\n", release.versionCode, release.versionName));
  return changed;
}

}  // namespace zenth::bake

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/xml.h"
#include "engine/scene/node.h"

namespace zenth {

/// Builds node trees from XML templates, the files of panels, items, effects and scenes.
///
/// An element's tag is, in this order: a tag that an engine module registered (`Model`), a shared template
/// (`Dialog`, `Button`), `Node`, or a component type (`Text`), which then sits on the element's node. Attributes:
///   name pos rot scale active layer tag   the node (pos and scale take one, two or three numbers)
///   component="A B"                       further components
///   style="a b"                           attributes from the named styles, given before the element's own
///   id="costText"                         names the node and fills the field of that name on the nearest component
///                                         above it (or on its own node) that has one: a `Ref` to the node or to
///                                         the component of the field's type, or one more entry of a list of them
///   anything else                         a field of the first of the node's components that has it, or of the
///                                         named one with "Type.field"; a `Ref` takes a node path, a `Handler` the
///                                         name of a method on the node or above it
/// A child element whose tag is the name of a field of the node's components gives that field's value: a record
/// by its attributes, a list by its children. `<Set path="Label" text="..."/>` changes a node inside an instance of
/// a template.
///
/// Shared templates are the `<Template name="..." params="label icon=coin">` elements of the files below
/// "Templates/"; an instance's attributes that are params replace "{label}" in the template's attributes, the others
/// apply to the template's root, and its children go below the root (or below the node the root's `slot` names).
/// `<Style name="primary" tag="Button" .../>` in those files defines a style. Fields are all set, and references
/// resolved, before any `Awake`.
class Templates {
 public:
  /// Builds the template asset ("UI/Panel/TipPanel", without ".xml") below `parent`, or at the top of the active
  /// scene. Throws `ContentError` naming the file and line.
  static Node* Instantiate(std::string_view name, Node* parent = nullptr);
  /// Builds one element and what is below it.
  static Node* Build(const XmlElement& element, Node* parent = nullptr);
  /// The same, outside every scene: nothing wakes until it is attached with `Node::Attach`.
  static std::unique_ptr<Node> BuildLoose(const XmlElement& element);
  static bool Exists(std::string_view name);

  /// Makes the node of an element with this tag; the usual attributes and children then apply to it.
  using TagBuilder = std::function<std::unique_ptr<Node>(const XmlElement& element)>;
  static void AddTag(std::string tag, TagBuilder builder);

  /// Forgets the files read so far, so that changed assets are read again.
  static void Reload();
};

/// Fills the fields of `self` from an element: attributes by field name, children by field name.
void ReadXml(const TypeInfo& type, void* self, const XmlElement& element);
void ReadXmlField(const FieldType& type, void* field, const XmlElement& element);

/// A configuration asset: an XML file ("Config/UIPanelData") whose root element gives the fields of a `T`.
/// Read once and kept; `Reload` reads it again. Throws `ContentError`.
template <class T>
class ConfigAsset {
 public:
  static const T& Get(std::string_view name) {
    if (!loaded) Reload(name);
    return *loaded;
  }
  static const T& Reload(std::string_view name) {
    auto fresh = std::make_unique<T>();
    ReadXml(T::StaticType(), SelfPointer(fresh.get()), XmlElement::Load(std::string(name) + ".xml"));
    loaded = std::move(fresh);
    return *loaded;
  }

 private:
  static inline std::unique_ptr<T> loaded;
};

}  // namespace zenth

/*
 * Builds node trees from XML elements, with shared templates and styles. BuildElement turns an
 * element into a node by a registered tag, a template or a component type, and BuildInto applies
 * its attributes and builds its children. References, ids and handlers may point at nodes that are
 * built later, so they are gathered in a Pending and settled by Resolve once the tree is complete.
 * BuildLoose runs both steps, and the result is attached to a parent only after that. Parsed
 * files, templates and styles are kept in one Library until Reload.
 */
#include "engine/scene/templates.h"

#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace zenth {
namespace {

// Counts each level of child elements as well as each template expansion.
constexpr int kDeepestNesting = 32;

// `files` holds single files read on request, while `templates` and `styles` come from the
// "Templates" folder in one go. `tags` is filled from code through AddTag and so survives a
// Reload.
struct Library {
  std::map<std::string, XmlElement, std::less<>> files;
  std::map<std::string, XmlElement, std::less<>> templates;
  std::multimap<std::string, XmlElement, std::less<>> styles;
  std::map<std::string, Templates::TagBuilder, std::less<>> tags;
  bool sharedRead = false;

  void ReadShared() {
    if (sharedRead) return;
    sharedRead = true;
    for (const std::string& name : Assets::List("Templates", ".xml")) {
      XmlElement root = XmlElement::Load(name + ".xml");
      // A shared file is either a <Templates> list or a single template or style as its root.
      std::vector<XmlElement> entries = root.tag == "Templates" ? root.children : std::vector{root};
      for (XmlElement& entry : entries) {
        if (entry.tag == "Template") {
          if (entry.children.size() != 1) entry.Fail("a template has exactly one root element");
          // A template of the same name that is read later replaces the earlier one.
          templates[entry.Require("name")] = std::move(entry);
        } else if (entry.tag == "Style") {
          // Styles of the same name are all kept, since each may be meant for a different tag.
          styles.emplace(entry.Require("name"), std::move(entry));
        } else {
          entry.Fail(fmt::format("<{}> is neither a template nor a style", entry.tag));
        }
      }
    }
  }

  const XmlElement& File(std::string_view name) {
    auto found = files.find(name);
    // Map entries do not move when others are added, so the returned reference holds until Reload
    // clears the map.
    if (found == files.end()) found = files.emplace(name, XmlElement::Load(std::string(name) + ".xml")).first;
    return found->second;
  }
};

Library& library() {
  static Library instance;
  return instance;
}

/// What can only be settled when the whole tree exists.
struct Pending {
  struct Id {
    Node* node;
    std::string id;
  };
  // A reference field still to be filled. `paths` holds one path, or several separated by spaces
  // for a list. `where` is copied because the element may be a temporary template expansion that
  // is gone when Resolve reports an error.
  struct Reference {
    Node* node;
    const FieldType* type;
    void* field;
    std::string paths;
    std::string where;
  };
  struct Call {
    Node* node;
    Handler* handler;
    std::string method;
    std::string where;
  };
  std::vector<Id> ids;
  std::vector<Reference> references;
  std::vector<Call> calls;
};

// Fills the placeholders in the attributes of the whole subtree: with `size` given as 40, "{size}
// 10" becomes "40 10". Parameters are replaced in the order of their declaration; an element's
// text is left as it is.
void ReplaceParams(XmlElement& element, const std::vector<std::pair<std::string, std::string>>& params) {
  for (auto& [name, value] : element.attributes) {
    if (value.find('{') == std::string::npos) continue;
    for (const auto& [param, given] : params) value = ReplaceAll(value, "{" + param + "}", given);
  }
  for (XmlElement& child : element.children) ReplaceParams(child, params);
}

// Searches below `element`, depth first, and does not test `element` itself. The `id` counts only
// where there is no `name`.
XmlElement* FindNamed(XmlElement& element, std::string_view name) {
  for (XmlElement& child : element.children) {
    if (child.Get("name", child.Get("id")) == name) return &child;
    if (XmlElement* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

/// The element's attributes after its styles, with its own last.
std::vector<std::pair<std::string, std::string>> Styled(const XmlElement& element, std::string_view tag) {
  std::vector<std::pair<std::string, std::string>> merged;
  // Overwrites a value in place, so each name occurs once and the last value put wins: a style's
  // width of 10 gives way to the element's own width of 20.
  auto put = [&merged](const std::string& name, const std::string& value) {
    for (auto& [old, oldValue] : merged) {
      if (old == name) {
        oldValue = value;
        return;
      }
    }
    merged.emplace_back(name, value);
  };
  if (const auto styles = element.Find("style")) {
    Library& shared = library();
    shared.ReadShared();
    for (std::string_view styleName : Words(*styles)) {
      bool found = false;
      auto [first, last] = shared.styles.equal_range(std::string(styleName));
      for (auto style = first; style != last; ++style) {
        const std::string styleTag = style->second.Get("tag");
        // A style without a tag fits every element; one with a tag fits only that tag and is
        // otherwise passed over as if it did not exist.
        if (!styleTag.empty() && styleTag != tag) continue;
        found = true;
        for (const auto& [name, value] : style->second.attributes) {
          if (name != "name" && name != "tag") put(name, value);
        }
      }
      if (!found) element.Fail(fmt::format("there is no style \"{}\" for <{}>", styleName, tag));
    }
  }
  // Put after the styles so that the element's own values win. The `style` attribute itself is
  // left out, as it has been used up here.
  for (const auto& [name, value] : element.attributes) {
    if (name != "style") put(name, value);
  }
  return merged;
}

/// An instance of a shared template as one element: the template's root with the instance's attributes and
/// children.
XmlElement Expand(const XmlElement& shared, const XmlElement& instance) {
  std::vector<std::pair<std::string, std::string>> params;
  std::set<std::string> paramNames;
  const std::string declared = shared.Get("params");
  // A declaration "size=40 label" gives `size` the default 40 and `label` an empty one.
  for (std::string_view word : Words(declared)) {
    const size_t equals = word.find('=');
    std::string name(word.substr(0, equals));
    params.emplace_back(name, equals == std::string_view::npos ? "" : std::string(word.substr(equals + 1)));
    paramNames.insert(name);
  }
  // Styles are merged in first, so a style on the instance can also supply template parameters.
  const std::vector<std::pair<std::string, std::string>> given = Styled(instance, instance.tag);
  for (const auto& [name, value] : given) {
    for (auto& [param, paramValue] : params) {
      if (param == name) paramValue = value;
    }
  }
  // Works on a copy; the shared template stays unchanged for its next instance.
  XmlElement expanded = shared.children.front();
  ReplaceParams(expanded, params);
  for (const auto& [name, value] : given) {
    // Parameters have already gone into the placeholders and must not turn up again as attributes
    // of the root, where they would be taken for fields.
    if (paramNames.contains(name)) continue;
    if (name == "component" && expanded.Find("component")) {
      // Components add up instead of replacing each other: "A" in the template and "B" on the
      // instance give "A B".
      expanded.Set(name, expanded.Get("component") + ' ' + value);
    } else {
      // These become the root's own attributes, so they also win over a style that the template's
      // root names.
      expanded.Set(name, value);
    }
  }
  // The instance's children go below the root unless the root names a slot, which is looked up
  // among its descendants.
  XmlElement* slot = &expanded;
  if (const auto slotName = expanded.Find("slot")) {
    slot = FindNamed(expanded, *slotName);
    if (!slot) expanded.Fail(fmt::format("the template has no slot \"{}\"", *slotName));
  }
  std::erase_if(expanded.attributes, [](const auto& attribute) { return attribute.first == "slot"; });
  // The sets go last: adding to the root's children could move the slot, which may be one of them.
  for (const XmlElement& child : instance.children) {
    if (child.tag != "Set") slot->children.push_back(child);
  }
  for (const XmlElement& child : instance.children) {
    if (child.tag == "Set") expanded.children.push_back(child);
  }
  // Names both places, so an error in an expanded element leads to the instance as well as to the
  // template.
  expanded.where = instance.where + " (template " + shared.Get("name") + " at " + expanded.where + ")";
  return expanded;
}

// Reads one to three numbers split by commas or spaces and fills the rest with `missing`: "1,2" as
// a position gives (1, 2, 0), "2 3" as a scale gives (2, 3, 1). A lone number with `missing` 1
// goes to Vec3's one-value constructor instead, so a scale of "2" is not read as (2, 1, 1).
Vec3 ParseVector(const XmlElement& element, std::string_view text, float missing) {
  std::vector<float> values;
  const std::string spaced = ReplaceAll(text, ",", " ");
  for (std::string_view word : Words(spaced)) {
    const std::optional<float> value = ParseNumber<float>(word);
    if (!value) element.Fail(fmt::format("\"{}\" is not a list of numbers", text));
    values.push_back(*value);
  }
  if (values.empty() || values.size() > 3) element.Fail(fmt::format("\"{}\" needs one to three numbers", text));
  if (values.size() == 1 && missing == 1) return Vec3(values[0]);
  return {values[0], values.size() > 1 ? values[1] : missing, values.size() > 2 ? values[2] : missing};
}

// A name like "Type.field" looks only at components of that type; a plain name takes the first
// component, in their order on the node, that has such a field. `owner` is set only when a field
// is found.
const FieldInfo* FindField(Node& node, std::string_view name, Component** owner) {
  const size_t dot = name.find('.');
  for (const auto& component : node.Components()) {
    if (dot != std::string_view::npos && component->Type().name != name.substr(0, dot)) continue;
    if (const FieldInfo* field =
            component->Type().FindField(dot == std::string_view::npos ? name : name.substr(dot + 1))) {
      *owner = component.get();
      return field;
    }
  }
  return nullptr;
}

void SetField(Node& node, const XmlElement& element, const std::string& name, const std::string& value,
              Pending& pending) {
  Component* owner = nullptr;
  const FieldInfo* field = FindField(node, name, &owner);
  if (!field) element.Fail(fmt::format("<{}> has no field \"{}\"", element.tag, name));
  // The pointer is cast to Object first because field addresses are worked out from an untyped
  // pointer, which must point to the same base each time.
  void* address = field->address(static_cast<Object*>(owner));
  using K = FieldType::Kind;
  const FieldType& type = *field->type;
  // References and handlers wait for Resolve, because the nodes they name may not exist yet. Plain
  // values are parsed right away.
  if (type.kind == K::Ref || (type.kind == K::List && type.element->kind == K::Ref)) {
    pending.references.push_back({&node, &type, address, value, element.where});
  } else if (type.kind == K::Handler) {
    pending.calls.push_back({&node, static_cast<Handler*>(address), value, element.where});
  } else {
    try {
      ParseField(type, address, value);
    } catch (const ContentError& error) {
      element.Fail(fmt::format("{}: {}", name, error.what()));
    }
  }
}

void ApplyAttributes(Node& node, const XmlElement& element,
                     const std::vector<std::pair<std::string, std::string>>& attributes, Pending& pending) {
  // Components are added in a pass of their own, so a field may be written before the `component`
  // attribute that brings it.
  for (const auto& [name, value] : attributes) {
    if (name == "component") {
      for (std::string_view type : Words(value)) {
        if (!node.AddComponent(type)) element.Fail(fmt::format("there is no component \"{}\"", type));
      }
    }
  }
  for (const auto& [name, value] : attributes) {
    if (name == "name" || name == "component" || name == "style") {
      continue;
    } else if (name == "pos") {
      node.SetLocalPosition(ParseVector(element, value, 0));
    } else if (name == "rot") {
      node.SetLocalEulerAngles(ParseVector(element, value, 0));
    } else if (name == "scale") {
      node.SetLocalScale(ParseVector(element, value, 1));
    } else if (name == "active") {
      // Any value but "false" and "0" switches the node on, an empty one included.
      node.SetActive(value != "false" && value != "0");
    } else if (name == "layer") {
      const std::optional<int> layer = ParseNumber<int>(value);
      if (!layer || *layer < 0 || *layer > 31) element.Fail(fmt::format("\"{}\" is not a layer from 0 to 31", value));
      node.layer = *layer;
    } else if (name == "tag") {
      node.tag = value;
    } else if (name == "id") {
      pending.ids.push_back({&node, value});
    } else {
      SetField(node, element, name, value, pending);
    }
  }
}

// Tells whether a child element fills a field of the node's components instead of being a node.
// Tags, templates, "Node" and known types come first, so a field that shares one of their names
// can be set only as an attribute.
bool IsFieldElement(Node& node, const XmlElement& child) {
  Library& shared = library();
  if (shared.tags.contains(child.tag) || shared.templates.contains(child.tag) || child.tag == "Node" ||
      TypeInfo::Find(child.tag)) {
    return false;
  }
  Component* owner = nullptr;
  return FindField(node, child.tag, &owner) != nullptr;
}

// Declared ahead because BuildInto and BuildElement call each other.
std::unique_ptr<Node> BuildElement(const XmlElement& element, Pending& pending, int depth);

// Applies attributes first, so the components whose fields the child elements may fill are already
// there.
void BuildInto(Node& node, const XmlElement& element, std::string_view tag, Pending& pending, int depth) {
  ApplyAttributes(node, element, Styled(element, tag), pending);
  for (const XmlElement& child : element.children) {
    if (child.tag == "Set") continue;
    if (IsFieldElement(node, child)) {
      Component* owner = nullptr;
      const FieldInfo* field = FindField(node, child.tag, &owner);
      try {
        ReadXmlField(*field->type, field->address(static_cast<Object*>(owner)), child);
      } catch (const ContentError& error) {
        child.Fail(error.what());
      }
      continue;
    }
    Node::Attach(BuildElement(child, pending, depth + 1), &node);
  }
  // The <Set> elements run after all children are built, since their paths lead to those children.
  // Their values come later than the ones the target was built with and so replace them.
  for (const XmlElement& child : element.children) {
    if (child.tag != "Set") continue;
    Node* target = node.Find(child.Require("path"));
    if (!target) child.Fail(fmt::format("there is no node \"{}\" to set", child.Get("path")));
    std::vector<std::pair<std::string, std::string>> attributes;
    // Styles are matched against the tag "Set", not against the target's, so a style limited to
    // another tag is not found here.
    for (const auto& attribute : Styled(child, child.tag)) {
      if (attribute.first != "path") attributes.push_back(attribute);
    }
    ApplyAttributes(*target, child, attributes, pending);
  }
}

// Looks for a registered tag first, then a template, then "Node" or a component type; a registered
// tag therefore hides a template of the same name.
std::unique_ptr<Node> BuildElement(const XmlElement& element, Pending& pending, int depth) {
  // A template that contains itself would expand without end; it stops here at depth 33.
  if (depth > kDeepestNesting) element.Fail("templates are nested too deeply (does one contain itself?)");
  Library& shared = library();
  shared.ReadShared();
  const std::string defaultName = element.Get("name", element.Get("id", element.tag));
  if (const auto builder = shared.tags.find(element.tag); builder != shared.tags.end()) {
    std::unique_ptr<Node> node = builder->second(element);
    node->name = defaultName;
    BuildInto(*node, element, element.tag, pending, depth);
    return node;
  }
  if (const auto found = shared.templates.find(element.tag); found != shared.templates.end()) {
    const XmlElement expanded = Expand(found->second, element);
    // The expanded root goes through the same choice again, so a template may be based on another
    // template or on a registered tag.
    std::unique_ptr<Node> node = BuildElement(expanded, pending, depth + 1);
    // Without a name or id of its own, the instance is called after the template's tag and not
    // after the template's inner root.
    if (!element.Find("name") && !element.Find("id")) node->name = element.tag;
    return node;
  }
  std::unique_ptr<Node> node = Node::CreateLoose(defaultName);
  if (element.tag != "Node") {
    if (!node->AddComponent(element.tag))
      element.Fail(fmt::format("there is no template or component <{}>", element.tag));
  }
  BuildInto(*node, element, element.tag, pending, depth);
  return node;
}

// Tries the nearest meaning first: below `from`, then below the top. A name without a slash is at
// last searched at any depth, while "~/" looks only from the top.
Node* FindPath(Node& from, Node& top, std::string_view path) {
  if (path.starts_with("~/")) return top.Find(path.substr(2));
  if (Node* found = from.Find(path)) return found;
  if (Node* found = top.Find(path)) return found;
  if (path.find('/') == std::string_view::npos) return top.FindDeep(path);
  return nullptr;
}

// A field that wants a node takes the target itself; any other takes the target's component of the
// wanted type. Returns false when there is no such component or the field refuses it.
bool SetReference(const FieldType& type, void* field, Node& target) {
  const TypeInfo& wanted = *type.type();
  Object* object = wanted.IsA(Node::StaticType()) ? static_cast<Object*>(&target)
                                                  : static_cast<Object*>(target.GetComponent(wanted));
  return object && type.setRef(field, object);
}

void Resolve(Pending& pending, Node& top) {
  using K = FieldType::Kind;
  // References come before ids, because the resize below sets a list to exactly its number of
  // paths and would cut off entries that ids had appended.
  for (const Pending::Reference& reference : pending.references) {
    const bool isList = reference.type->kind == K::List;
    const FieldType& single = isList ? *reference.type->element : *reference.type;
    const std::vector<std::string_view> paths = Words(reference.paths);
    // Sized once before filling, so the slots do not move while they are written.
    if (isList) reference.type->resize(reference.field, paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
      Node* target = FindPath(*reference.node, top, paths[i]);
      if (!target) throw ContentError(reference.where, fmt::format("there is no node \"{}\"", paths[i]));
      void* slot = isList ? reference.type->at(reference.field, i) : reference.field;
      if (!SetReference(single, slot, *target)) {
        throw ContentError(reference.where, fmt::format("\"{}\" has no {}", paths[i], single.type()->name));
      }
    }
  }
  for (const Pending::Id& id : pending.ids) {
    if (id.node->name.empty() || id.node->name == "Node") id.node->name = id.id;
    bool bound = false;
    std::vector<Node*> candidates;
    // An id fills the field of that name on the nearest node above, and on the node itself only if
    // none above takes it.
    for (Node* above = id.node->Parent(); above; above = above->Parent()) candidates.push_back(above);
    candidates.push_back(id.node);
    for (Node* holder : candidates) {
      for (const auto& component : holder->Components()) {
        const FieldInfo* field = component->Type().FindField(id.id);
        if (!field) continue;
        const FieldType& type = *field->type;
        void* address = field->address(static_cast<Object*>(component.get()));
        if (type.kind == K::Ref) {
          bound = SetReference(type, address, *id.node);
        } else if (type.kind == K::List && type.element->kind == K::Ref) {
          const size_t size = type.size(address);
          // Nodes that share an id collect in one list: three nodes with the id "slots" make the
          // list field `slots` grow by three, in the order they were built. If the node lacks the
          // wanted component, the added entry is taken away again and the search goes on.
          type.resize(address, size + 1);
          bound = SetReference(*type.element, type.at(address, size), *id.node);
          if (!bound) type.resize(address, size);
        }
        if (bound) break;
      }
      // An id that matches no field is no error, since it also serves as a name. A handler without
      // a method, below, is one.
      if (bound) break;
    }
  }
  for (const Pending::Call& call : pending.calls) {
    std::string_view method = call.method;
    std::string_view typeName;
    if (const size_t dot = method.find('.'); dot != std::string_view::npos) {
      typeName = method.substr(0, dot);
      method = method.substr(dot + 1);
    }
    bool bound = false;
    // Starts at the node itself and climbs, so the closest component with the method wins.
    // "Type.Method" passes over components of other types.
    for (Node* holder = call.node; holder && !bound; holder = holder->Parent()) {
      for (const auto& component : holder->Components()) {
        if (!typeName.empty() && component->Type().name != typeName) continue;
        if (call.handler->Bind(component.get(), method)) {
          bound = true;
          break;
        }
      }
    }
    if (!bound)
      throw ContentError(call.where, fmt::format("no component here or above has a method \"{}\"", call.method));
  }
}

}  // namespace

Node* Templates::Instantiate(std::string_view name, Node* parent) {
  // The tree is complete and its references are filled before it joins the parent.
  return Node::Attach(BuildLoose(library().File(name)), parent);
}

Node* Templates::Build(const XmlElement& element, Node* parent) { return Node::Attach(BuildLoose(element), parent); }

std::unique_ptr<Node> Templates::BuildLoose(const XmlElement& element) {
  Pending pending;
  std::unique_ptr<Node> node = BuildElement(element, pending, 0);
  // The built node is the top for path lookups, so references cannot reach nodes outside of this
  // tree.
  Resolve(pending, *node);
  return node;
}

bool Templates::Exists(std::string_view name) {
  return library().files.contains(name) || Assets::Find(std::string(name) + ".xml").has_value();
}

void Templates::AddTag(std::string tag, TagBuilder builder) { library().tags[std::move(tag)] = std::move(builder); }

// Nothing is read here; files and shared templates are read again on next use. References got from
// File() end with this call, so it must not run while a tree is being built.
void Templates::Reload() {
  Library& shared = library();
  shared.files.clear();
  shared.templates.clear();
  shared.styles.clear();
  shared.sharedRead = false;
}

// Reads a field from an element. A record goes by its field names through ReadXml, while a list
// takes one item from each child in order, whatever the child's tag. These two functions call each
// other for nested data.
void ReadXmlField(const FieldType& type, void* field, const XmlElement& element) {
  using K = FieldType::Kind;
  switch (type.kind) {
    case K::Record:
      ReadXml(*type.type(), field, element);
      return;
    case K::List:
      type.resize(field, element.children.size());
      for (size_t i = 0; i < element.children.size(); ++i) {
        ReadXmlField(*type.element, type.at(field, i), element.children[i]);
      }
      return;
    case K::Ref:
    case K::Handler:
      // Data read this way has no node to search from and no Pending to wait in.
      element.Fail("a reference cannot be given here");
    default:
      // A `value` attribute wins over the element's text, even when it is empty.
      ParseField(type, field, element.Find("value") ? element.Get("value") : element.text);
  }
}

void ReadXml(const TypeInfo& type, void* self, const XmlElement& element) {
  for (const auto& [name, value] : element.attributes) {
    const FieldInfo* field = type.FindField(name);
    if (!field) element.Fail(fmt::format("{} has no field \"{}\"", type.name, name));
    try {
      ParseField(*field->type, field->address(self), value);
    } catch (const ContentError& error) {
      element.Fail(fmt::format("{}: {}", name, error.what()));
    }
  }
  // Child elements are read after the attributes, so a field given both ways ends up with the
  // child's value.
  for (const XmlElement& child : element.children) {
    const FieldInfo* field = type.FindField(child.tag);
    if (!field) child.Fail(fmt::format("{} has no field \"{}\"", type.name, child.tag));
    ReadXmlField(*field->type, field->address(self), child);
  }
}

}  // namespace zenth

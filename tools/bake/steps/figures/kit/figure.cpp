/*
 * Reads a figure from XML into nodes, poses and clips, and works out where its joints stand at a
 * given time. ReadFigure drives a Reader through the source: palettes, then joints and pieces,
 * then the shared clip library, then the figure's own poses and clips, which replace shared ones
 * of the same name. Pieces end up as meshes on the nodes, and parents stand before their children
 * in that list. Locals turns a clip and a time into a pose, adds the spins and bends the legs
 * towards the feet; Worlds multiplies the result down the tree.
 */
#include "tools/bake/steps/figures/kit/figure.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zenth::figures {
namespace {

const glm::mat4 kMirror = glm::scale(glm::mat4(1), {-1, 1, 1});

// Commas count as spaces. Reading stops at the first word that is not a number, so "1, 2, x" gives
// two numbers, and the vector readers notice by the count.
std::vector<float> Numbers(std::string_view text) {
  std::string clean(text);
  for (char& c : clean)
    if (c == ',') c = ' ';
  std::istringstream in(clean);
  std::vector<float> numbers;
  for (float value; in >> value;) numbers.push_back(value);
  return numbers;
}

/// Reading one source: errors name the line.
class Reader {
 public:
  // Keeps references, so the text and the figure must outlive the reader.
  Reader(const std::string& text, Figure& figure) : text(text), figure(figure) {}

  [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& what) const {
    const auto offset = size_t(node.offset_debug());
    const long line = 1 + std::count(text.begin(), text.begin() + long(std::min(offset, text.size())), '\n');
    throw std::runtime_error(fmt::format("line {}: <{}> {}", line, node.name(), what));
  }

  glm::vec3 Vec3(const pugi::xml_node& node, const char* name, glm::vec3 fallback) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    const std::vector<float> n = Numbers(attribute.value());
    // One number stands for all three: "2" is (2, 2, 2). The fallback is for a missing attribute;
    // an empty one fails.
    if (n.size() == 1) return glm::vec3(n[0]);
    if (n.size() != 3) Fail(node, fmt::format("needs three numbers in {}", name));
    return {n[0], n[1], n[2]};
  }

  glm::vec2 Vec2(const pugi::xml_node& node, const char* name, glm::vec2 fallback) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    const std::vector<float> n = Numbers(attribute.value());
    if (n.size() == 1) return glm::vec2(n[0]);
    if (n.size() != 2) Fail(node, fmt::format("needs two numbers in {}", name));
    return {n[0], n[1]};
  }

  std::vector<glm::vec2> Points(const pugi::xml_node& node, const char* name) const {
    const std::vector<float> n = Numbers(node.attribute(name).value());
    if (n.size() < 4 || n.size() % 2) Fail(node, fmt::format("needs pairs of numbers in {}", name));
    std::vector<glm::vec2> points;
    for (size_t i = 0; i < n.size(); i += 2) points.push_back({n[i], n[i + 1]});
    return points;
  }

  void ReadPalette(const pugi::xml_node& palette) {
    for (const pugi::xml_attribute& attribute : palette.attributes()) {
      const std::string value = attribute.value();
      if (value.size() != 7 || value[0] != '#') Fail(palette, "wants colours as #rrggbb");
      const unsigned hex = std::stoul(value.substr(1), nullptr, 16);
      colours[attribute.name()] = glm::vec3((hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f);
    }
  }

  /// A shape element as a mesh in its joint's space, or nothing for an element that is not a shape.
  std::optional<Mesh> Shape(const pugi::xml_node& node) const {
    const std::string kind = node.name();
    Mesh mesh;
    if (kind == "box") {
      mesh = BevelBox(Vec3(node, "size", glm::vec3(1)), node.attribute("bevel").as_float(0.1f),
                      {Vec2(node, "taper", {1, 1}), Vec2(node, "shift", {0, 0})});
    } else if (kind == "lathe") {
      mesh = Lathe(Points(node, "profile"), node.attribute("sides").as_int(8));
    } else if (kind == "cylinder") {
      const float r = node.attribute("radius").as_float(1), h = node.attribute("length").as_float(1) * 0.5f;
      const float top = node.attribute("top").as_float(1) * r;
      const glm::vec2 profile[] = {{r, -h}, {top, h}};
      mesh = Lathe(profile, node.attribute("sides").as_int(8));
    } else if (kind == "capsule") {
      mesh = Capsule(node.attribute("radius").as_float(1), node.attribute("length").as_float(2),
                     node.attribute("sides").as_int(8));
    } else if (kind == "fin") {
      std::vector<glm::vec2> outline = Points(node, "points");
      // Twice the signed area, negative for a clockwise outline, so that Fin gets its points
      // counter-clockwise however they were written. (0, 0), (0, 1), (1, 0) sums to -1 and is
      // reversed.
      float area = 0;
      for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - a.y * b.x;
      }
      if (area < 0) std::reverse(outline.begin(), outline.end());
      mesh = Fin(outline, node.attribute("thickness").as_float(1), node.attribute("bevel").as_float(0.2f));
    } else {
      return std::nullopt;
    }
    const std::string colour = node.attribute("colour").as_string("main");
    const auto found = colours.find(colour);
    if (found == colours.end()) Fail(node, "names a colour that the palette lacks: " + colour);
    mesh.Paint(found->second, colour.starts_with("glow"));
    // Read from right to left: scaled first, then turned, then moved, so `at` is not scaled.
    return mesh.Transformed(Placement(node) * glm::scale(glm::mat4(1), Vec3(node, "scale", glm::vec3(1))));
  }

  glm::mat4 Placement(const pugi::xml_node& node) const {
    return glm::translate(glm::mat4(1), Vec3(node, "at", glm::vec3(0))) *
           glm::mat4_cast(Euler(Vec3(node, "rot", glm::vec3(0))));
  }

  // Swaps the side in a name and returns at the first match, or the next pattern would swap it
  // back. "Bip001_L_Hand" gives "Bip001_R_Hand" and "Gun_L" gives "Gun_R"; a name without a side
  // gets "_M", because names may not repeat.
  static std::string Mirrored(std::string name) {
    for (auto [from, to] : {std::pair{"_L_", "_R_"}, std::pair{"_R_", "_L_"}, std::pair{"_LF_", "_RF_"},
                            std::pair{"_RF_", "_LF_"}, std::pair{"_LB_", "_RB_"}, std::pair{"_RB_", "_LB_"}}) {
      const size_t at = name.find(from);
      if (at != std::string::npos) return name.replace(at, std::strlen(from), to);
    }
    for (auto [from, to] : {std::pair{"_L", "_R"}, std::pair{"_R", "_L"}}) {
      if (name.ends_with(from)) return name.replace(name.size() - 2, 2, to);
    }
    return name + "_M";
  }

  /// Adds the pieces and joints below `element` to node `joint`; `mirror` reflects them across x = 0.
  void ReadPieces(const pugi::xml_node& element, int joint, bool mirror, const glm::mat4& frame) {
    // `frame` gathers the groups since the last joint. A joint starts a space of its own, so its
    // children begin with the identity again.
    for (const pugi::xml_node& child : element.children()) {
      const std::string kind = child.name();
      if (kind == "joint") {
        Node node;
        node.name = child.attribute("name").as_string();
        if (node.name.empty()) Fail(child, "needs a name");
        if (mirror) node.name = Mirrored(node.name);
        if (figure.Find(node.name) >= 0) Fail(child, "repeats the name " + node.name);
        node.parent = joint;
        glm::vec3 at = glm::vec3(frame * glm::vec4(Vec3(child, "at", glm::vec3(0)), 1));
        glm::vec3 rot = Vec3(child, "rot", glm::vec3(0));
        // Reflecting across x = 0 keeps a turn about x and reverses those about y and z: (10, 20,
        // 30) becomes (10, -20, -30).
        if (mirror) at.x = -at.x, rot = {rot.x, -rot.y, -rot.z};
        node.translation = at;
        node.rotation = Euler(rot);
        node.spin = Vec3(child, "spin", glm::vec3(0));
        if (mirror) node.spin = {node.spin.x, -node.spin.y, -node.spin.z};
        node.symmetry = std::max(1, child.attribute("symmetry").as_int(1));
        // Pushed before its children are read, so a parent's index is lower than its children's;
        // Worlds relies on that. The index is passed on rather than a reference, as the list may
        // move when it grows.
        figure.nodes.push_back(node);
        ReadPieces(child, int(figure.nodes.size()) - 1, mirror, glm::mat4(1));
      } else if (kind == "pair") {
        ReadPieces(child, joint, mirror, frame);
        ReadPieces(child, joint, !mirror, frame);
      } else if (kind == "attach") {
        // Pieces for one side of a pair only, such as a weapon in one hand.
        const int target = figure.Find(child.attribute("to").as_string());
        // The joint has to stand earlier in the source, since it is looked up among the nodes read
        // so far.
        if (target < 0) Fail(child, std::string("names an unknown joint ") + child.attribute("to").as_string());
        ReadPieces(child, target, false, glm::mat4(1));
      } else if (kind == "group") {
        ReadPieces(child, joint, mirror, frame * Placement(child));
      } else if (std::optional<Mesh> mesh = Shape(child)) {
        // Grouped first, then reflected in the joint's space; as the joints below a mirrored pair
        // are mirrored too, the whole limb comes out as a mirror image.
        Mesh placed = mesh->Transformed(mirror ? kMirror * frame : frame);
        const int star = child.attribute("star").as_int(0);
        Node& node = StarNode(joint, star);
        node.mesh.Append(placed);
        ++node.pieces;
      } else if (kind != "palette" && kind != "pose" && kind != "clip" && kind != "variant") {
        Fail(child, "is not a piece");
      }
    }
  }

  // Pieces of star 1 or less go on the joint itself. Higher ones share a child node for their
  // star, "Arm_Star3" for star 3 on "Arm", made at its first piece, so that they can be counted
  // and listed apart. The returned reference is good until the next node is added.
  Node& StarNode(int joint, int star) {
    if (star <= 1) return figure.nodes[joint];
    const std::string name = fmt::format("{}_Star{}", figure.nodes[joint].name, star);
    int found = figure.Find(name);
    if (found < 0) {
      Node node;
      node.name = name;
      node.parent = joint;
      node.star = star;
      figure.nodes.push_back(node);
      found = int(figure.nodes.size()) - 1;
    }
    return figure.nodes[found];
  }

  void ReadPose(const pugi::xml_node& element) {
    const std::string name = element.attribute("name").as_string();
    Pose pose;
    if (const char* base = element.attribute("base").as_string(nullptr)) {
      const auto found = figure.poses.find(base);
      if (found == figure.poses.end()) Fail(element, std::string("builds on an unknown pose ") + base);
      // A copy of the base, so the entries below replace whole joints in it and leave the base as
      // it was. The base has to be read earlier.
      pose = found->second;
    }
    for (const pugi::xml_node& child : element.children()) {
      Pose::Joint joint{Euler(Vec3(child, "r", glm::vec3(0))), Vec3(child, "d", glm::vec3(0))};
      const glm::vec3 r = Vec3(child, "r", glm::vec3(0));
      // "*" describes the left side, and the right one gets this mirrored turn and offset:
      // "*_Hand" with r "10 20 30" sets L_Hand as written and R_Hand to (10, -20, -30).
      Pose::Joint mirrored{Euler({r.x, -r.y, -r.z}), joint.offset * glm::vec3(-1, 1, 1)};
      const std::string kind = child.name();
      const std::string n = child.attribute(kind == "foot" ? "side" : "n").as_string();
      if (kind == "foot") {
        if (n == "L" || n == "*") pose.feet['L'] = joint;
        if (n == "R") pose.feet['R'] = joint;
        if (n == "*") pose.feet['R'] = mirrored;
      } else if (kind == "j") {
        if (n.starts_with("*")) {
          pose.joints[JointName(child, "L" + n.substr(1))] = joint;
          pose.joints[JointName(child, "R" + n.substr(1))] = mirrored;
        } else {
          pose.joints[JointName(child, n)] = joint;
        }
      } else {
        Fail(child, "is not part of a pose");
      }
    }
    figure.poses[name] = pose;
  }

  /// Poses may leave out the rig's prefix.
  std::string JointName(const pugi::xml_node& where, const std::string& name) const {
    // The full name wins over the one with the prefix. A shared pose may name joints that this
    // figure lacks: they collect under the empty name, which ReadFigure removes at the end. In the
    // figure's own poses the same is an error.
    if (figure.Find(name) >= 0) return name;
    if (figure.Find("Bip001_" + name) >= 0) return "Bip001_" + name;
    if (strict) Fail(where, "names a joint that the figure lacks: " + name);
    return "";
  }

  void ReadClip(const pugi::xml_node& element) {
    Clip clip;
    clip.name = element.attribute("name").as_string();
    clip.length = element.attribute("length").as_float(1);
    clip.loop = element.attribute("loop").as_bool(false);
    for (const pugi::xml_node& child : element.children()) {
      const std::string kind = child.name();
      if (kind == "key") {
        Clip::Key key{child.attribute("t").as_float(), child.attribute("pose").as_string(),
                      child.attribute("ease").as_string("smooth")};
        // The pose has to be read before the clip. Keys keep their written order, and Locals needs
        // them by rising time.
        if (!figure.poses.contains(key.pose)) Fail(child, "names an unknown pose " + key.pose);
        clip.keys.push_back(key);
      } else if (kind == "event") {
        clip.events.push_back(
            {child.attribute("t").as_float(), child.attribute("f").as_string(), child.attribute("p").as_string()});
        if (clip.events.back().time > clip.length + 1e-4f) Fail(child, "lies after the end of its clip");
      } else {
        Fail(child, "is not part of a clip");
      }
    }
    if (clip.keys.empty()) Fail(element, "has no keys");
    // A later clip replaces an earlier one of its name; that is how a figure overrides the
    // library.
    std::erase_if(figure.clips, [&](const Clip& other) { return other.name == clip.name; });
    figure.clips.push_back(clip);
    if (strict) ownClips.insert(clip.name);
  }

  void ReadAnimation(const pugi::xml_node& root, bool isLibrary) {
    strict = !isLibrary;
    for (const pugi::xml_node& child : root.children()) {
      const std::string kind = child.name();
      if (kind == "pose") ReadPose(child);
      if (kind == "clip") ReadClip(child);
      if (kind == "variant") {
        Figure::Variant& variant = figure.variants[child.attribute("name").as_string()];
        const glm::vec3 tint = Vec3(child, "tint", glm::vec3(1));
        variant.tint = tint;
        variant.glow = Vec3(child, "glow", glm::vec3(1));
        variant.keepGlow = !child.attribute("glow");
      }
    }
  }

  const std::string& text;
  Figure& figure;
  std::map<std::string, glm::vec3> colours;
  std::set<std::string> ownClips;
  // False while the shared library is read. It decides what JointName does with an unknown joint
  // and whether a clip counts as the figure's own.
  bool strict = true;
};

pugi::xml_document Parse(const std::string& text, const char* what) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_string(text.c_str());
  if (!result) {
    const long line = 1 + std::count(text.begin(), text.begin() + long(result.offset), '\n');
    throw std::runtime_error(fmt::format("{} line {}: {}", what, line, result.description()));
  }
  return document;
}

// Halfway, at u 0.5, "in" gives 0.25, "out" 0.75 and "hold" 0. Other words, "smooth" among them,
// get the last line's gentle start and end.
float Ease(const std::string& kind, float u) {
  if (kind == "linear") return u;
  if (kind == "in") return u * u;
  if (kind == "out") return 1 - (1 - u) * (1 - u);
  if (kind == "hold") return u < 1 ? 0 : 1;
  return u * u * (3 - 2 * u);
}

/// `steps`: a foot that travels between the poses lifts on the way, so that it steps rather than slides. A run cycle
/// keys its planted foot linearly and does not step.
Pose Blend(const Pose& a, const Pose& b, float u, bool steps) {
  Pose result;
  for (const auto& [name, joint] : a.joints) result.joints[name] = joint;
  // try_emplace leaves the joints of `a` alone and adds those that `b` alone has, so the result
  // holds both. A joint that one pose lacks is blended with a default one.
  for (const auto& [name, joint] : b.joints) result.joints.try_emplace(name);
  for (auto& [name, joint] : result.joints) {
    const auto ja = a.joints.find(name), jb = b.joints.find(name);
    const Pose::Joint pa = ja != a.joints.end() ? ja->second : Pose::Joint{};
    const Pose::Joint pb = jb != b.joints.end() ? jb->second : Pose::Joint{};
    joint = {glm::slerp(pa.rotation, pb.rotation, u), glm::mix(pa.offset, pb.offset, u)};
  }
  for (char side : {'L', 'R'}) {
    const auto fa = a.feet.find(side), fb = b.feet.find(side);
    const Pose::Joint pa = fa != a.feet.end() ? fa->second : Pose::Joint{};
    const Pose::Joint pb = fb != b.feet.end() ? fb->second : Pose::Joint{};
    result.feet[side] = {glm::slerp(pa.rotation, pb.rotation, u), glm::mix(pa.offset, pb.offset, u)};
    if (steps) {
      // Level travel alone counts. A foot moving 0.5 is lifted by 0.4 * 0.5 = 0.2 halfway and by
      // nothing at the start; the root makes it rise early.
      const float travel = glm::length(glm::vec2(pb.offset.x - pa.offset.x, pb.offset.z - pa.offset.z));
      result.feet[side].offset.y += 0.4f * travel * std::sqrt(std::sin(glm::pi<float>() * u));
    }
  }
  return result;
}

}  // namespace

// The turn about z acts first, then x, then y. (0, 90, 0) turns +z to +x.
glm::quat Euler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

int Figure::Find(const std::string& joint) const {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == joint) return int(i);
  return -1;
}

const Clip* Figure::FindClip(const std::string& clipName) const {
  for (const Clip& clip : clips)
    if (clip.name == clipName) return &clip;
  return nullptr;
}

std::vector<glm::mat4> Figure::Locals(const Clip* clip, float time) const {
  Pose pose;
  if (clip) {
    const std::vector<Clip::Key>& keys = clip->keys;
    // `next` becomes the first key later than `time`. Before the first key and after the last the
    // pose is held; a looping clip is not wrapped here. Keys at 0, 0.5 and 1 with time 0.75 give a
    // at 0.5, b at 1 and u = 0.5.
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    if (next == 0) {
      pose = poses.at(keys.front().pose);
    } else if (next == keys.size()) {
      pose = poses.at(keys.back().pose);
    } else {
      const Clip::Key& a = keys[next - 1];
      const Clip::Key& b = keys[next];
      const float u = (time - a.time) / std::max(b.time - a.time, 1e-6f);
      // The ease belongs to the key being approached. A linear one also keeps the feet from being
      // lifted.
      pose = Blend(poses.at(a.pose), poses.at(b.pose), Ease(b.ease, std::clamp(u, 0.0f, 1.0f)), b.ease != "linear");
    }
  }
  std::vector<glm::quat> rotations;
  std::vector<glm::vec3> translations;
  for (const Node& node : nodes) {
    const auto found = pose.joints.find(node.name);
    rotations.push_back(found != pose.joints.end() ? node.rotation * found->second.rotation : node.rotation);
    if (clip && glm::length(node.spin) > 0) {
      const float step = 360.0f / float(node.symmetry);
      const float speed = glm::length(node.spin);
      // `spin` holds the axis as its direction and degrees a second as its length. In a loop the
      // turn is rounded to whole steps of the symmetry, at least one, so that the end looks like
      // the start: 100 degrees a second for 1 second with symmetry 4 has steps of 90 and turns 90.
      const float turn =
          clip->loop ? std::max(1.0f, std::round(speed * clip->length / step)) * step : speed * clip->length;
      const float u = clip->length > 0 ? std::clamp(time / clip->length, 0.0f, 1.0f) : 0.0f;
      rotations.back() = rotations.back() * glm::angleAxis(glm::radians(turn * u), glm::normalize(node.spin));
    }
    translations.push_back(found != pose.joints.end() ? node.translation + found->second.offset : node.translation);
  }
  auto compose = [&](int index) {
    glm::mat4 world(1);
    for (int i = index; i >= 0; i = nodes[i].parent)
      world = glm::translate(glm::mat4(1), translations[i]) * glm::mat4_cast(rotations[i]) * world;
    return world;
  };
  // The legs reach for where the pose puts the feet, so that a foot on the ground stays where it is.
  for (const char side : {'L', 'R'}) {
    // This runs without a clip as well. A leg is left to the pose unless thigh, calf and foot
    // follow one another directly.
    const int thigh = Find(fmt::format("Bip001_{}_Thigh", side));
    const int calf = Find(fmt::format("Bip001_{}_Calf", side));
    const int foot = Find(fmt::format("Bip001_{}_Foot", side));
    if (thigh < 0 || calf < 0 || foot < 0 || nodes[calf].parent != thigh || nodes[foot].parent != calf) continue;
    // The goal is measured from the foot's rest place in the figure's space, not from the hips, so
    // a pose that lowers the hips leaves the foot where it was and bends the knee.
    glm::mat4 restFoot(1);
    for (int i = foot; i >= 0; i = nodes[i].parent)
      restFoot = glm::translate(glm::mat4(1), nodes[i].translation) * glm::mat4_cast(nodes[i].rotation) * restFoot;
    const auto goal = pose.feet.find(side);
    const Pose::Joint want = goal != pose.feet.end() ? goal->second : Pose::Joint{};
    const glm::vec3 target = glm::vec3(restFoot[3]) + want.offset;
    const glm::mat4 hipSpace = compose(nodes[thigh].parent);
    const glm::quat restThigh = nodes[thigh].rotation;
    const glm::vec3 local =
        glm::inverse(restThigh) * (glm::vec3(glm::inverse(hipSpace) * glm::vec4(target, 1)) - translations[thigh]);
    const glm::vec3 upper = nodes[calf].translation, lower = nodes[foot].translation;
    const float l1 = glm::length(upper), l2 = glm::length(lower);
    // Keeps the goal within what the two bones can span; one farther away gets a straight leg
    // pointing at it.
    const float reach = std::clamp(glm::length(local), std::abs(l1 - l2) + 1e-4f, l1 + l2);
    // The law of cosines for the bend away from a straight leg: bones of 1 and 1 reach 2 with
    // cosine 1, no bend, and about 1.414 with cosine 0, a right angle. The clamp catches rounding,
    // which could make acos give NaN.
    const float cosine = std::clamp((reach * reach - l1 * l1 - l2 * l2) / (2 * l1 * l2), -1.0f, 1.0f);
    const glm::quat knee = glm::angleAxis(std::acos(cosine), glm::vec3(1, 0, 0));
    const glm::vec3 reached = upper + knee * lower;
    const glm::quat swing = glm::rotation(glm::normalize(reached), glm::normalize(local));
    // Replaces what the pose gave for thigh and calf, and below for the foot: on a complete leg
    // those joints' own turns have no effect.
    rotations[thigh] = restThigh * swing;
    rotations[calf] = nodes[calf].rotation * knee;
    const glm::quat calfWorld = glm::quat_cast(hipSpace) * rotations[thigh] * rotations[calf];
    // The foot's direction is set in the figure's space and the calf's turn is taken out again, so
    // the sole keeps its angle whatever the knee does.
    const glm::quat footWorld = want.rotation * glm::quat_cast(restFoot);
    rotations[foot] = glm::inverse(calfWorld) * footWorld;
  }
  std::vector<glm::mat4> locals;
  for (size_t i = 0; i < nodes.size(); ++i)
    locals.push_back(glm::translate(glm::mat4(1), translations[i]) * glm::mat4_cast(rotations[i]));
  return locals;
}

std::vector<glm::mat4> Figure::Worlds(const Clip* clip, float time) const {
  std::vector<glm::mat4> worlds = Locals(clip, time);
  // Done in place: a parent's entry is already a world matrix when its child is reached, because
  // parents come first.
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].parent >= 0) worlds[i] = worlds[nodes[i].parent] * worlds[i];
  return worlds;
}

int Figure::Triangles(int star) const {
  int count = 0;
  for (const Node& node : nodes)
    if (node.star <= star) count += int(node.mesh.triangles.size());
  return count;
}

int Figure::Pieces(int star) const {
  int count = 0;
  for (const Node& node : nodes)
    if (node.star <= star) count += node.pieces;
  return count;
}

std::vector<std::string> Figure::PartsOfStar(int star) const {
  std::vector<std::string> parts;
  for (const Node& node : nodes)
    if (!node.mesh.triangles.empty() && node.star <= star) parts.push_back(node.name);
  return parts;
}

Figure ReadFigure(const std::string& text, const std::function<std::string(const std::string&)>& library) {
  Figure figure;
  const pugi::xml_document document = Parse(text, "figure");
  const pugi::xml_node root = document.child("figure");
  Reader reader(text, figure);
  if (!root) throw std::runtime_error("line 1: the root element must be <figure>");
  figure.name = root.attribute("name").as_string();
  figure.kind = root.attribute("kind").as_string("mecha");
  // Palettes are read before the pieces, whatever their place in the source, since Shape looks its
  // colour up at once.
  for (const pugi::xml_node& palette : root.children("palette")) reader.ReadPalette(palette);
  Node top;
  top.name = figure.name;
  figure.nodes.push_back(top);
  reader.ReadPieces(root, 0, false, glm::mat4(1));
  // Lengths are written in the figure's own unit; the game's unit is applied once, here.
  const float unit = root.attribute("unit").as_float(1);
  // Rotations and spins need no unit. Pose offsets get theirs at the very end, once the poses are
  // read, so that a pose copied from a base is not scaled twice.
  for (Node& node : figure.nodes) {
    node.translation *= unit;
    node.mesh = node.mesh.Transformed(glm::scale(glm::mat4(1), glm::vec3(unit)));
  }
  // Set before the variants in the sources are read, so that either source may replace them.
  figure.variants["boss"] = {{0.34f, 0.3f, 0.36f}, {1.0f, 0.12f, 0.1f}, false};
  figure.variants["locked"] = {{0.2f, 0.23f, 0.3f}, {0.25f, 0.3f, 0.4f}, false};
  if (const char* shared = root.attribute("clips").as_string(nullptr)) {
    const std::string sharedText = library(shared);
    const pugi::xml_document sharedDocument = Parse(sharedText, shared);
    Reader sharedReader(sharedText, figure);
    sharedReader.ReadAnimation(sharedDocument.child("clips"), true);
  }
  reader.ReadAnimation(root, false);
  // A holding skill takes the shared pattern of three clips where the figure does not give its own.
  for (float number : Numbers(root.attribute("holds").as_string())) {
    const std::string skill = fmt::format("Skill{}", int(number));
    for (const auto& [pattern, suffix] :
         {std::pair{"hold_start", ""}, std::pair{"hold_loop", "_hold"}, std::pair{"hold_next", "_next"}}) {
      // Skill 2 gets skill2, skill2_hold and skill2_next from the patterns. A clip of the figure's
      // own is kept, while one from the library is replaced.
      const std::string name = fmt::format("skill{}{}", int(number), suffix);
      const Clip* shared = figure.FindClip(pattern);
      if (reader.ownClips.contains(name) || !shared) continue;
      // Copied, as `shared` points into the list that is changed below. In the copy an event
      // "Skill#Fire" becomes "Skill2Fire".
      Clip clip = *shared;
      clip.name = name;
      for (ClipEvent& event : clip.events)
        if (event.function.starts_with("Skill#")) event.function = skill + event.function.substr(6);
      std::erase_if(figure.clips, [&](const Clip& other) { return other.name == name; });
      figure.clips.push_back(clip);
    }
  }
  std::erase_if(figure.clips, [](const Clip& clip) { return clip.name.starts_with("hold_"); });
  for (auto& [name, pose] : figure.poses) {
    std::erase_if(pose.joints, [](const auto& joint) { return joint.first.empty(); });
    for (auto& [side, foot] : pose.feet) foot.offset *= unit;
    for (auto& [joint, value] : pose.joints) value.offset *= unit;
  }
  return figure;
}

}  // namespace zenth::figures

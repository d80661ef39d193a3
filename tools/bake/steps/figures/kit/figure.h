#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/steps/figures/kit/mesh.h"

namespace zenth::figures {

/// One rigid piece of a figure: a node of the model, its mesh fixed to it.
struct Node {
  std::string name;
  int parent = -1;
  glm::vec3 translation{0};
  glm::quat rotation{1, 0, 0, 0};
  Mesh mesh;
  /// 0 for the body, else the star grade from which this armour shows.
  int star = 0;
  /// How many shapes its mesh was built from: a figure's detail is counted in shaped pieces, not in nodes.
  int pieces = 0;
  /// A ring or halo that turns on its own in every clip: degrees a second about the joint's own axes. A looping clip
  /// turns it by a whole number of 360 / `symmetry` steps, so that it comes round without a jump.
  glm::vec3 spin{0};
  int symmetry = 1;
};

/// A sparse pose: what differs from the rest pose.
struct Pose {
  struct Joint {
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 offset{0};
  };
  std::map<std::string, Joint> joints;
  /// Where each foot stands, relative to where it stands at rest, in the figure's space; the legs reach for it.
  std::map<char, Joint> feet;
};

struct ClipEvent {
  float time = 0;
  std::string function;
  std::string parameter;
};

/// Poses at moments, and the events a clip raises.
struct Clip {
  struct Key {
    float time = 0;
    std::string pose;
    /// "smooth", "linear", "in" (accelerates into the key: a strike), "out" (settles into it), "hold".
    std::string ease = "smooth";
  };
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Key> keys;
  std::vector<ClipEvent> events;
};

/// A figure as read from its source: pieces on joints, colours, poses and clips.
struct Figure {
  std::string name;
  std::string kind;  // "mecha", "hero", "monster"
  /// Its colours carry their light (the scenery of a level): the game draws them unlit.
  bool baked = false;
  std::vector<Node> nodes;
  std::map<std::string, Pose> poses;
  std::vector<Clip> clips;
  /// Material variants besides the normal look, by name ("boss", "locked"): a tint of the body and a glow colour.
  struct Variant {
    glm::vec3 tint{1};
    glm::vec3 glow{1};
    bool keepGlow = true;
  };
  std::map<std::string, Variant> variants;

  int Find(const std::string& joint) const;
  const Clip* FindClip(const std::string& name) const;
  /// The local transforms of every node at `time` of the clip (at rest without one).
  std::vector<glm::mat4> Locals(const Clip* clip, float time) const;
  /// The same, put together into the figure's space.
  std::vector<glm::mat4> Worlds(const Clip* clip, float time) const;
  int Triangles(int star) const;
  /// Shaped pieces shown at a star grade, each side of a pair counted.
  int Pieces(int star) const;
  /// Names of the nodes with a mesh shown at a star grade 1..5.
  std::vector<std::string> PartsOfStar(int star) const;
};

/// Reads a figure's source. `library` gives the text of a shared set of poses and clips by the name that the figure
/// gives in its `clips` attribute. Throws, naming the line.
Figure ReadFigure(const std::string& text, const std::function<std::string(const std::string&)>& library);

/// Turns degrees about x, y and z into a rotation: roll first, then pitch, then yaw.
glm::quat Euler(glm::vec3 degrees);

}  // namespace zenth::figures

#include "engine/render/shaders.h"

namespace zenth {

namespace {

// Model vertices carry the number of the node that places them; the figure's node matrices come in a block.
constexpr std::string_view kModelVertex = R"(#version 300 es
layout(std140) uniform Nodes { mat4 nodes[128]; };
uniform mat4 _ViewProjection;
in vec3 position;
in vec3 normal;
in vec4 color;
in vec2 uv;
in float node;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vLocal;
void main() {
  mat4 world = nodes[int(node + 0.5)];
  vec4 placed = world * vec4(position, 1.0);
  vWorld = placed.xyz;
  vNormal = mat3(world) * normal;
  vColor = color;
  vUv = uv;
  vLocal = position;
  gl_Position = _ViewProjection * placed;
}
)";

// Stylised light: a stepped key light gives flat blocks with deep shadow, the sky and ground fill keep the shadow side
// readable, the rim light cuts the silhouette from the background. Only directions enter, never distances, so that a
// figure looks the same at any scale; the fog alone works in world units, from the material's "_FogStart" and
// "_FogEnd".
constexpr std::string_view kLitFragment = R"(#version 300 es
precision highp float;
uniform vec3 _CameraPosition;
uniform vec3 _CameraForward;
uniform float _Orthographic;
uniform vec3 _KeyDirection;
uniform vec3 _KeyColor;
uniform vec3 _SkyColor;
uniform vec3 _GroundColor;
uniform vec3 _RimColor;
uniform float _RimPower;
uniform float _Specular;
uniform float _Lit;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _MainTexStrenght;
uniform float _HitFlash;
uniform vec4 _FlashColor;
uniform float _DissolveProcess;
uniform vec4 _DissolveEdgeColor;
uniform float _GrayTriggle;
uniform vec4 _FogColor;
uniform float _FogStart;
uniform float _FogEnd;
uniform float _Additive;
uniform float _Soft;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vLocal;
out vec4 fragColor;

float hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(hash(i + vec3(0, 0, 0)), hash(i + vec3(1, 0, 0)), f.x),
                 mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x),
                 mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

void main() {
  float dissolve = 0.0;
  if (_DissolveProcess > 0.0) {
    dissolve = noise(vLocal * 40.0) * 0.6 + noise(vLocal * 97.0) * 0.4;
    if (dissolve < _DissolveProcess * 1.02) discard;
  }
  vec4 albedo = texture(_MainTex, vUv) * vColor * _Color;
  albedo.rgb *= _MainTexStrenght;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = _Orthographic > 0.5 ? -_CameraForward : normalize(_CameraPosition - vWorld);
  vec3 toLight = -_KeyDirection;
  vec3 color = albedo.rgb;
  if (_Lit > 0.5) {
    float facing = dot(n, toLight);
    float key = smoothstep(-0.02, 0.18, facing) * 0.8 + max(facing, 0.0) * 0.2;
    vec3 fill = mix(_GroundColor, _SkyColor, n.y * 0.5 + 0.5);
    vec3 halfway = normalize(toLight + toEye);
    float shine = pow(max(dot(n, halfway), 0.0), 40.0) * _Specular * key;
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), _RimPower) * (0.35 + 0.65 * max(n.y * 0.5 + 0.5, 0.0));
    color = albedo.rgb * (_KeyColor * key + fill) + _KeyColor * shine + _RimColor * rim;
  }
  color += _EmissionColor.rgb * _EmissionColor.a;
  // A soft glow thins out where its surface turns edge-on and burns white where it faces the eye, so that a ball of
  // light has no hard outline and a ribbon seen along its edge becomes a line.
  if (_Soft > 0.5) {
    float face = abs(dot(n, toEye));
    albedo.a *= smoothstep(0.0, 0.7, face);
    color = mix(color, vec3(1.0), pow(face, 6.0) * 0.5);
  }
  if (_DissolveProcess > 0.0) {
    float edge = 1.0 - smoothstep(0.0, 0.08, dissolve - _DissolveProcess * 1.02);
    color = mix(color, _DissolveEdgeColor.rgb * 2.0, edge);
  }
  color = mix(color, _FlashColor.rgb, clamp(_HitFlash, 0.0, 1.0));
  float gray = dot(color, vec3(0.299, 0.587, 0.114));
  color = mix(vec3(gray) * 0.8, color, clamp(_GrayTriggle, 0.0, 1.0));
  if (_FogEnd > _FogStart) {
    float fog = clamp((distance(vWorld, _CameraPosition) - _FogStart) / (_FogEnd - _FogStart), 0.0, 1.0) * _FogColor.a;
    color = _Additive > 0.5 ? color * (1.0 - fog) : mix(color, _FogColor.rgb, fog);
  }
  fragColor = vec4(color, albedo.a);
}
)";

// Scenery whose light was baked into its vertex colours when the level was made: the colour, the glow and the fog,
// nothing per pixel that the bake could do once. The ground fills most of a battle's frame, so this is most of its
// pixels.
constexpr std::string_view kBakedFragment = R"(#version 300 es
precision mediump float;
uniform highp vec3 _CameraPosition;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec4 _FogColor;
uniform float _FogStart;
uniform float _FogEnd;
in highp vec3 vWorld;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec3 color = vColor.rgb * _Color.rgb + _EmissionColor.rgb * _EmissionColor.a;
  if (_FogEnd > _FogStart) {
    float fog = clamp((distance(vWorld, _CameraPosition) - _FogStart) / (_FogEnd - _FogStart), 0.0, 1.0);
    color = mix(color, _FogColor.rgb, fog * _FogColor.a);
  }
  fragColor = vec4(color, vColor.a * _Color.a);
}
)";

// A figure behind a wall: flat and see-through in its colour, strongest at the outline, so that the shape reads
// without the armour's detail.
constexpr std::string_view kSilhouetteFragment = R"(#version 300 es
precision highp float;
uniform vec3 _CameraPosition;
uniform vec3 _CameraForward;
uniform float _Orthographic;
uniform vec4 _Color;
in vec3 vWorld;
in vec3 vNormal;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 toEye = _Orthographic > 0.5 ? -_CameraForward : normalize(_CameraPosition - vWorld);
  float edge = pow(1.0 - abs(dot(n, toEye)), 2.0);
  fragColor = vec4(_Color.rgb * (0.7 + 0.6 * edge), _Color.a * (0.45 + 0.55 * edge));
}
)";

// Flat vertices are placed already: sprites in UI space, particles and trails in the world.
constexpr std::string_view kFlatVertex = R"(#version 300 es
uniform mat4 _ViewProjection;
in vec3 position;
in vec4 color;
in vec2 uv;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
void main() {
  vColor = color;
  vUv = uv;
  vWorld = position;
  gl_Position = _ViewProjection * vec4(position, 1.0);
}
)";

constexpr std::string_view kSpriteFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _MainTexStrenght;
uniform float _GrayTriggle;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec4 color = texture(_MainTex, vUv) * vColor * _Color;
  color.rgb *= _MainTexStrenght;
  float gray = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  color.rgb = mix(vec3(gray), color.rgb, clamp(_GrayTriggle, 0.0, 1.0));
  fragColor = color;
}
)";

// A single-channel texture of coverage, for glyphs.
constexpr std::string_view kTextFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor.rgb * _Color.rgb, vColor.a * _Color.a * texture(_MainTex, vUv).r);
}
)";

// The interface's pictures (premultiplied) and glyphs (coverage in the red channel), tinted by their vertices and
// nothing else: with no uniform to weigh, the software renderer shades them by its short way for flat textured
// quads, several times faster over a menu's stacked backdrops. Grey pictures take "Sprite".
constexpr std::string_view kInterfaceFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUv) * vColor; }
)";

constexpr std::string_view kInterfaceTextFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(_MainTex, vUv).r); }
)";

// Particles have a soft round shape of their own when they have no texture ("_Soft" 1), or a soft ring with a faint
// fill ("_Soft" 2); a trail is soft across its width ("_Soft" 3). They take the fog of their material
// as models do; added light fades into the fog instead of taking its colour.
constexpr std::string_view kParticleFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Soft;
uniform vec3 _CameraPosition;
uniform vec4 _FogColor;
uniform float _FogStart;
uniform float _FogEnd;
uniform float _Additive;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
out vec4 fragColor;
void main() {
  vec4 color = texture(_MainTex, vUv) * vColor * _Color;
  if (_Soft > 2.5) {
    float v = vUv.y * 2.0 - 1.0;
    color.a *= 1.0 - v * v;
  } else if (_Soft > 1.5) {
    float r = length(vUv * 2.0 - 1.0);
    float band = exp(-pow((r - 0.84) / 0.08, 2.0));
    color.a *= (band + 0.12 * smoothstep(0.2, 0.84, r)) * (1.0 - smoothstep(0.95, 1.0, r));
  } else if (_Soft > 0.5) {
    float r = length(vUv * 2.0 - 1.0);
    color.a *= pow(clamp(1.0 - r, 0.0, 1.0), 1.5);
  }
  if (_FogEnd > _FogStart) {
    float fog = clamp((distance(vWorld, _CameraPosition) - _FogStart) / (_FogEnd - _FogStart), 0.0, 1.0);
    fog *= _FogColor.a;
    color.rgb = _Additive > 0.5 ? color.rgb * (1.0 - fog) : mix(color.rgb, _FogColor.rgb, fog);
  }
  fragColor = color;
}
)";

// Shade over the part of a disc up to "_Angle" radians, clockwise from the top (a cooldown dial).
constexpr std::string_view kDialFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ShadeColor;
uniform float _Angle;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec4 color = texture(_MainTex, vUv) * vColor * _Color;
  vec2 p = vUv * 2.0 - 1.0;
  float angle = atan(p.x, -p.y);
  if (angle < 0.0) angle += 6.2831853;
  if (angle < _Angle) color.rgb = mix(color.rgb, _ShadeColor.rgb, _ShadeColor.a);
  fragColor = color;
}
)";

constexpr std::string_view kBlobShadowFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
  float r = length(vUv * 2.0 - 1.0);
  float shade = 1.0 - smoothstep(0.25, 1.0, r);
  fragColor = vec4(vColor.rgb, vColor.a * shade);
}
)";

// Full-screen passes get their quad in clip space.
constexpr std::string_view kScreenVertex = R"(#version 300 es
in vec3 position;
in vec4 color;
in vec2 uv;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = color;
  vUv = uv;
  gl_Position = vec4(position.xy, 0.0, 1.0);
}
)";

// The sky lies on the far plane: drawn after the solid models, it shades only the pixels that they leave.
constexpr std::string_view kSkyVertex = R"(#version 300 es
in vec3 position;
in vec2 uv;
out vec2 vUv;
void main() {
  vUv = uv;
  gl_Position = vec4(position.xy, 1.0, 1.0);
}
)";

constexpr std::string_view kSkyFragment = R"(#version 300 es
precision mediump float;
uniform vec4 _Bottom;
uniform vec4 _Top;
in vec2 vUv;
out vec4 fragColor;
void main() {
  fragColor = mix(_Bottom, _Top, smoothstep(0.0, 1.0, vUv.y));
}
)";

constexpr std::string_view kCopyFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUv); }
)";

// Pass 0 blurs the view along lines through the centre; pass 1 lays the blur over the sharp view.
constexpr std::string_view kRadialBlurFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _BlurTex;
uniform int _Pass;
uniform float _CenterX;
uniform float _CenterY;
uniform float _SampleDist;
uniform float _SampleStrength;
in vec2 vUv;
out vec4 fragColor;
const float samples[10] = float[](-0.08, -0.05, -0.03, -0.02, -0.01, 0.01, 0.02, 0.03, 0.05, 0.08);
void main() {
  vec2 toCenter = vec2(_CenterX, _CenterY) - vUv;
  vec4 sharp = texture(_MainTex, vUv);
  if (_Pass == 0) {
    vec4 sum = sharp;
    for (int i = 0; i < 10; ++i) sum += texture(_MainTex, vUv + toCenter * samples[i] * _SampleDist);
    fragColor = sum / 11.0;
  } else {
    float weight = clamp(length(toCenter) * _SampleStrength, 0.0, 1.0);
    fragColor = mix(sharp, texture(_BlurTex, vUv), weight);
  }
}
)";

// Shows the depth texture, near dark and far light; for looking at what later passes read.
constexpr std::string_view kDepthViewFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _CameraDepthTexture;
uniform float _Near;
uniform float _Far;
in vec2 vUv;
out vec4 fragColor;
void main() {
  float z = texture(_CameraDepthTexture, vUv).r * 2.0 - 1.0;
  float linear = 2.0 * _Near * _Far / (_Far + _Near - z * (_Far - _Near));
  fragColor = vec4(vec3(linear / _Far), 1.0);
}
)";

// The ray march's quad carries, at each corner, the ray from the eye to that corner of the near plane, scaled so that
// it advances one unit along the view for each unit of it; the rows are lower left, lower right, upper right and upper
// left. "_FrustumCornersRayVP" holds the same rows under the view-projection name.
constexpr std::string_view kRayMarchVertex = R"(#version 300 es
in vec3 position;
in vec4 color;
in vec2 uv;
uniform mat4 _FrustumCornersRay;
out vec2 vUv;
out vec3 vRay;
void main() {
  vUv = uv;
  mat4 corners = transpose(_FrustumCornersRay);
  int corner = uv.x < 0.5 ? (uv.y < 0.5 ? 0 : 3) : (uv.y < 0.5 ? 1 : 2);
  vRay = corners[corner].xyz;
  gl_Position = vec4(position.xy, 0.0, 1.0);
}
)";

// A low haze marched from the eye to what the depth shows: thickest near the ground, thinning out at "_HazeHeight",
// broken into shafts by the noise seen along the key light, so that the bright columns lean with the light.
constexpr std::string_view kRayMarchFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform sampler2D _NoiseTex;
uniform vec4 _LoopNum;
uniform vec4 _HazeColor;
uniform float _HazeHeight;
uniform float _HazeDistance;
uniform float _Time;
uniform float _Near;
uniform float _Far;
uniform vec3 _CameraPosition;
uniform vec3 _KeyDirection;
uniform vec3 _KeyColor;
in vec2 vUv;
in vec3 vRay;
out vec4 fragColor;
void main() {
  vec4 sharp = texture(_MainTex, vUv);
  float z = texture(_CameraDepthTexture, vUv).r * 2.0 - 1.0;
  float depth = 2.0 * _Near * _Far / (_Far + _Near - z * (_Far - _Near));
  float reach = min(depth, _HazeDistance);
  int steps = int(clamp(_LoopNum.x, 1.0, 32.0));
  float stride = reach / float(steps);
  float pathStride = stride * length(vRay);
  vec3 key = normalize(_KeyDirection);
  vec2 lean = key.xz / max(-key.y, 0.25);
  vec2 drift = vec2(_Time * _LoopNum.w, _Time * _LoopNum.w * 0.6);
  // A different start for each pixel trades the bands of a few steps for a fine grain.
  float t = stride * texture(_NoiseTex, gl_FragCoord.xy / 64.0).g;
  float optical = 0.0;
  float lit = 0.0;
  for (int i = 0; i < 32; ++i) {
    if (i >= steps) break;
    vec3 p = _CameraPosition + vRay * t;
    float low = clamp(1.0 - p.y / _HazeHeight, 0.0, 1.0);
    float shaft = texture(_NoiseTex, (p.xz + lean * p.y) * _LoopNum.z + drift).r;
    float density = _LoopNum.y * low * low * (0.3 + shaft) * pathStride;
    optical += density;
    lit += density * shaft;
    t += stride;
  }
  float haze = (1.0 - exp(-optical)) * _HazeColor.a;
  float shine = optical > 0.0 ? lit / optical : 0.0;
  vec3 glow = _HazeColor.rgb * (0.55 + 0.9 * shine) + _KeyColor * 0.12 * shine;
  fragColor = vec4(mix(sharp.rgb, glow, haze), sharp.a);
}
)";

constexpr BuiltInShader kShaders[] = {
    {"Lit", kModelVertex, kLitFragment},
    {"Unlit", kModelVertex, kLitFragment},
    {"Baked", kModelVertex, kBakedFragment},
    {"Sprite", kFlatVertex, kSpriteFragment},
    {"Text", kFlatVertex, kTextFragment},
    {"Interface", kFlatVertex, kInterfaceFragment},
    {"InterfaceText", kFlatVertex, kInterfaceTextFragment},
    {"Particle", kFlatVertex, kParticleFragment},
    {"Dial", kFlatVertex, kDialFragment},
    {"BlobShadow", kFlatVertex, kBlobShadowFragment},
    {"Silhouette", kModelVertex, kSilhouetteFragment},
    {"Sky", kSkyVertex, kSkyFragment},
    {"Copy", kScreenVertex, kCopyFragment},
    {"RadialBlur", kScreenVertex, kRadialBlurFragment},
    {"DepthView", kScreenVertex, kDepthViewFragment},
    {"RayMarch", kRayMarchVertex, kRayMarchFragment},
};

}  // namespace

std::span<const BuiltInShader> BuiltInShaders() { return kShaders; }

}  // namespace zenth

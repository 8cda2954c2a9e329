/*
 * Keeps the renderer's GLSL as string constants, to be compiled and linked by the passes that use
 * them. A vertex and a fragment source meet through out and in variables of the same name and
 * type, so a change to one side needs the same change on the other. The lit and shadow fragment
 * sources hold a marker line instead of the dissolve noise; litFragment() and shadowFragment()
 * splice the noise in and must be used in place of the raw texts. Colours stay linear from the lit
 * vertex shader on, and kToneMapFragment encodes them to sRGB at the very end.
 */
#include "platform/desktop/GlShaders.h"

#include <string>

namespace rw::shaders {
namespace {

// The dissolve's noise, shared by the lit and the shadow programs: where a
// body is eaten away, its shadow goes too.
const char* const kDissolveNoise = R"(float hash3(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float noise3(vec3 x) {
  vec3 i = floor(x), f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(hash3(i), hash3(i + vec3(1, 0, 0)), f.x), mix(hash3(i + vec3(0, 1, 0)), hash3(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(hash3(i + vec3(0, 0, 1)), hash3(i + vec3(1, 0, 1)), f.x), mix(hash3(i + vec3(0, 1, 1)), hash3(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
// How far a point of the body is from being eaten (below 0: gone) as the
// dissolve runs from 0 to 1.
float dissolveMargin(vec3 local, float dissolve) {
  return 0.65 * noise3(local * 9.0) + 0.35 * noise3(local * 23.0) - (dissolve * 1.08 - 0.04);
}
)";

// Returns the text with its marker line swapped for the noise functions. They can't simply be put
// in front, because GLSL wants #version before any other code, so each text places the marker
// after its declarations and before the first use of dissolveMargin. Only the first marker is
// replaced.
std::string withNoise(const char* text) {
  std::string s = text;
  // The newline belongs to the marker, so it must end its line in the shader text. The noise ends
  // in a newline of its own, which keeps the code after it on a fresh line.
  const std::string mark = "DISSOLVE_NOISE\n";
  // The text must contain the marker: without it find() gives npos and replace() throws
  // std::out_of_range.
  s.replace(s.find(mark), mark.size(), kDissolveNoise);
  return s;
}

}  // namespace

// A mat4 attribute takes four locations and a mat3 three, so the instance matrices arrive as
// columns and are put together here. The normal is left unnormalised, since interpolation would
// shorten it anyway; the fragment shader normalises it. Mesh and instance colours are multiplied
// as sRGB and clamped before toLinear, a cubic close to the sRGB curve: 1 stays 1 and 0.5 becomes
// about 0.215. A tint above 1 therefore can't push the result past white, while alpha passes
// unclamped. vLocal is the position before the model matrix, so the dissolve pattern sticks to a
// moving body.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iParams;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vLocal;
out float vDissolve;
vec3 toLinear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
  vUv = aUv;
  vec4 c = aColor * iColor;
  vColor = vec4(toLinear(clamp(c.rgb, 0.0, 1.0)), c.a);
  vLocal = aPosition;
  vDissolve = iParams.x;
  gl_Position = uViewProjection * world;
}
)";

// The dissolve test runs first, so eaten pixels skip the texture and light work. Shadow lookups
// use the geometric normal, not the normal-mapped one, or the bumps would shift them. A light's
// strength is the square of 1 - distance / range: a quarter at half the range, zero from the range
// on. A spot's inner cosine must exceed its outer one, as smoothstep is undefined otherwise. The
// array sizes bound uPointCount to 8 and a shadow slot to 0 or 1. Fog keeps exp(-(distance *
// density)^2) of the colour, about 37% where that product is 1. Outside the sun's map everything
// counts as lit.
const char* const kLitFragmentText = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vLocal;
in float vDissolve;
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
uniform vec4 uSpotDirectionCos[8];  // w: cosine of the outer half angle; below -1 a point light
uniform float uSpotInner[8];        // cosine of the inner half angle
uniform vec3 uFogColor;
uniform float uFogDensity;
// The material.
uniform sampler2D uAlbedo;
uniform sampler2D uNormalMap;
uniform bool uHasAlbedo;
uniform bool uHasNormalMap;
uniform bool uTriplanar;
uniform bool uUnlit;
uniform float uTextureScale;
uniform float uRoughness;
uniform float uMetallic;
uniform float uNormalStrength;
uniform vec3 uEmission;  // linear, times its intensity
// Shadows: the sun's map, and an atlas of spot lights' maps.
uniform sampler2DShadow uSunShadow;
uniform sampler2DShadow uSpotShadows;
uniform bool uHasSunShadow;
uniform mat4 uSunShadowMatrix;
uniform float uSunShadowTexel;     // in the map's 0..1
uniform float uSunNormalOffset;    // world units pushed along the normal
uniform int uSpotShadowSlot[8];    // which spot map light i reads, -1 none
uniform mat4 uSpotShadowMatrix[2];
uniform vec2 uSpotShadowTexel;
out vec4 fragColor;

DISSOLVE_NOISE

// Projections along the three axes, blended by how the surface faces: a
// stretched wall keeps square bricks.
vec3 triplanarWeights(vec3 n) {
  vec3 w = pow(abs(n), vec3(4.0));
  return w / max(w.x + w.y + w.z, 1e-5);
}

vec4 albedoAt(vec3 n) {
  if (!uHasAlbedo) return vec4(1.0);
  if (uTriplanar) {
    // Only the projections that show: most faces of a level are square on
    // to one axis, and a software driver pays for every fetch.
    vec3 w = triplanarWeights(n);
    vec3 p = vWorld / uTextureScale;
    vec4 c = vec4(0.0);
    if (w.x > 0.02) c += texture(uAlbedo, p.zy) * w.x;
    if (w.y > 0.02) c += texture(uAlbedo, p.xz) * w.y;
    if (w.z > 0.02) c += texture(uAlbedo, p.xy) * w.z;
    return c / max(dot(w, step(vec3(0.02), w)), 1e-4);
  }
  return texture(uAlbedo, vUv / uTextureScale);
}

// A tangent frame from the screen-space change of position and uv, so no
// mesh needs tangents.
mat3 cotangentFrame(vec3 n, vec3 p, vec2 uv) {
  vec3 dp1 = dFdx(p), dp2 = dFdy(p);
  vec2 duv1 = dFdx(uv), duv2 = dFdy(uv);
  vec3 dp2perp = cross(dp2, n), dp1perp = cross(n, dp1);
  vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
  vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
  float invmax = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-12));
  return mat3(t * invmax, b * invmax, n);
}

vec3 detailNormal(vec3 n) {
  if (!uHasNormalMap) return n;
  if (uTriplanar) {
    // Whiteout blend of the three projections' normals.
    vec3 w = triplanarWeights(n);
    vec3 p = vWorld / uTextureScale;
    vec3 tx = w.x > 0.02 ? texture(uNormalMap, p.zy).xyz * 2.0 - 1.0 : vec3(0.0, 0.0, 1.0);
    vec3 ty = w.y > 0.02 ? texture(uNormalMap, p.xz).xyz * 2.0 - 1.0 : vec3(0.0, 0.0, 1.0);
    vec3 tz = w.z > 0.02 ? texture(uNormalMap, p.xy).xyz * 2.0 - 1.0 : vec3(0.0, 0.0, 1.0);
    tx.xy *= uNormalStrength; ty.xy *= uNormalStrength; tz.xy *= uNormalStrength;
    tx = vec3(tx.xy + n.zy, abs(tx.z) * n.x);
    ty = vec3(ty.xy + n.xz, abs(ty.z) * n.y);
    tz = vec3(tz.xy + n.xy, abs(tz.z) * n.z);
    return normalize(tx.zyx * w.x + ty.xzy * w.y + tz.xyz * w.z);
  }
  vec3 t = texture(uNormalMap, vUv / uTextureScale).xyz * 2.0 - 1.0;
  t.xy *= uNormalStrength;
  return normalize(cotangentFrame(n, vWorld, vUv) * t);
}

// Percentage-closer filtering: four taps of the hardware's own 2x2 compare,
// turned per pixel so the edge is soft rather than stepped.
float filteredShadow(sampler2DShadow map, vec3 coord, vec2 texel) {
  float angle = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) * 6.2831;
  vec2 r = vec2(cos(angle), sin(angle));
  mat2 turn = mat2(r.x, r.y, -r.y, r.x);
  float sum = 0.0;
  sum += texture(map, vec3(coord.xy + turn * vec2(-0.7, -1.3) * texel, coord.z));
  sum += texture(map, vec3(coord.xy + turn * vec2(1.3, -0.7) * texel, coord.z));
  sum += texture(map, vec3(coord.xy + turn * vec2(0.7, 1.3) * texel, coord.z));
  sum += texture(map, vec3(coord.xy + turn * vec2(-1.3, 0.7) * texel, coord.z));
  return sum * 0.25;
}

float sunShadow(vec3 n) {
  if (!uHasSunShadow) return 1.0;
  vec4 s = uSunShadowMatrix * vec4(vWorld + n * uSunNormalOffset, 1.0);
  vec3 c = s.xyz / s.w;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  float lit = filteredShadow(uSunShadow, c, vec2(uSunShadowTexel));
  // Fade to unshadowed at the rim of the map rather than cut off.
  vec2 edge = min(c.xy, 1.0 - c.xy);
  return mix(1.0, lit, clamp(min(edge.x, edge.y) * 20.0, 0.0, 1.0));
}

float spotShadow(int slot, vec3 n, float distanceToLight) {
  vec4 s = uSpotShadowMatrix[slot] * vec4(vWorld + n * (0.004 * distanceToLight + 0.01), 1.0);
  if (s.w <= 0.0) return 1.0;
  vec3 c = s.xyz / s.w;
  return filteredShadow(uSpotShadows, c, uSpotShadowTexel);
}

// Diffuse and a soft highlight from one light.
vec3 shade(vec3 n, vec3 l, vec3 v, vec3 radiance, vec3 albedo, float specularScale) {
  float ndl = max(dot(n, l), 0.0);
  if (ndl <= 0.0) return vec3(0.0);
  vec3 h = normalize(l + v);
  float shininess = mix(192.0, 6.0, uRoughness);
  float norm = (shininess + 8.0) / 25.13;
  vec3 f0 = mix(vec3(0.04), albedo, uMetallic);
  vec3 specular = f0 * norm * pow(max(dot(n, h), 0.0), shininess) * specularScale;
  return radiance * ndl * (albedo * (1.0 - uMetallic) + specular);
}

void main() {
  // Dissolve: a noise threshold eats the surface, a hot rim at its edge.
  float rim = 0.0;
  if (vDissolve > 0.0) {
    float margin = dissolveMargin(vLocal, vDissolve);
    if (margin < 0.0) discard;
    rim = 1.0 - smoothstep(0.0, 0.07, margin);
  }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec4 base = albedoAt(n) * vColor;
  vec3 albedo = base.rgb;
  vec3 color;
  if (uUnlit) {
    color = albedo;
  } else {
    n = detailNormal(n);
    vec3 v = normalize(uCameraPosition - vWorld);
    color = albedo * mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) * (1.0 - 0.5 * uMetallic);
    vec3 geometric = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    color += shade(n, uSunDirection, v, uSunColor * sunShadow(geometric), albedo, 1.0);
    for (int i = 0; i < uPointCount; ++i) {
      vec3 d = uPointPositionRange[i].xyz - vWorld;
      float dist = length(d);
      vec3 l = d / max(dist, 1e-4);
      float fall = clamp(1.0 - dist / uPointPositionRange[i].w, 0.0, 1.0);
      fall *= fall;
      if (uSpotDirectionCos[i].w > -1.0) fall *= smoothstep(uSpotDirectionCos[i].w, uSpotInner[i], dot(-l, uSpotDirectionCos[i].xyz));
      if (fall > 0.0 && uSpotShadowSlot[i] >= 0) fall *= spotShadow(uSpotShadowSlot[i], geometric, dist);
      if (fall > 0.0) color += shade(n, l, v, uPointColor[i] * fall, albedo, 1.0);
    }
  }
  color += uEmission;
  color += rim * vec3(6.0, 1.8, 0.35);
  float dist = length(uCameraPosition - vWorld);
  float fog = exp(-pow(dist * uFogDensity, 2.0));
  fragColor = vec4(mix(uFogColor, color, fog), base.a);
}
)";

// Reads the same locations as kLitVertex for position, model matrix and parameters, so both
// programs can draw from the same mesh vertex arrays; moving a location in one means moving it in
// the other. uViewProjection is the light's here, not the camera's. vLocal is again the
// untransformed position: the noise must be sampled at the same points as in the lit pass, or the
// holes in the shadow would not match those in the body.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 12) in vec4 iParams;
uniform mat4 uViewProjection;
out vec3 vLocal;
out float vDissolve;
void main() {
  vLocal = aPosition;
  vDissolve = iParams.x;
  gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

// A dissolving body's shadow goes with it.
const char* const kShadowFragmentText = R"(#version 330 core
in vec3 vLocal;
in float vDissolve;
DISSOLVE_NOISE
void main() {
  if (vDissolve > 0.0 && dissolveMargin(vLocal, vDissolve) < 0.0) discard;
}
)";

// Positions are already in world space, so there is no model matrix and no instance data. The
// fragment shader picks the form by aShape.x, below 0.5 a disc and otherwise a ribbon, and expects
// uv to run 0..1 over the quad. A disc's alpha is the square of 1 - r, with r = 1 at the middle of
// an edge: halfway out it is 0.25. A ribbon's colour is tripled along its centre line, while its
// alpha stays full to 0.2 of the half width and reaches zero at the side.
const char* const kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aShape;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec2 vShape;
void main() {
  vColor = aColor;
  vUv = aUv;
  vWorld = aPosition;
  vShape = aShape;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Soft round edges: a billboard is a disc, a ribbon is hot in its core and
// falls off to its sides.
const char* const kEffectFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in vec2 vShape;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  float a;
  vec3 c = vColor.rgb;
  if (vShape.x < 0.5) {
    float r = length(vUv - vec2(0.5)) * 2.0;
    a = clamp(1.0 - r, 0.0, 1.0);
    a = a * a;
  } else {
    float across = abs(vUv.y - 0.5) * 2.0;
    float core = 1.0 - smoothstep(0.0, 0.35, across);
    a = 1.0 - smoothstep(0.2, 1.0, across);
    c += vColor.rgb * core * 2.0;
  }
  float fog = exp(-pow(length(uCameraPosition - vWorld) * uFogDensity, 2.0));
  fragColor = vec4(mix(uFogColor * vColor.a, c, fog), vColor.a * a);
}
)";

// Needs no vertex buffer: three vertices drawn without attributes get their place from
// gl_VertexID. Ids 0, 1 and 2 give p = (0,0), (2,0) and (0,2), hence clip positions (-1,-1),
// (3,-1) and (-1,3). The screen is the part where vUv runs 0..1; the rest is clipped. One triangle
// leaves no diagonal seam as two would. With z and w both 1 it lies exactly on the far plane, so a
// depth test of less-or-equal lets the sky through only where nothing nearer was drawn.
const char* const kFullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The sky behind everything: a gradient from the ground through the horizon
// to the zenith, a sun or moon with its glow, stars at night, drifting
// clouds, and the fog's colour low down so far walls melt into it.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunSize;  // radians
uniform bool uMoon;
uniform float uStars;
uniform float uClouds;
uniform vec3 uCloudColor;
uniform float uTime;
out vec4 fragColor;

float hash2(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise2(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash2(i), hash2(i + vec2(1, 0)), f.x), mix(hash2(i + vec2(0, 1)), hash2(i + vec2(1, 1)), f.x), f.y);
}
float fbm(vec2 p) {
  float s = 0.0, a = 0.5;
  for (int i = 0; i < 5; ++i) { s += a * noise2(p); p = p * 2.03 + vec2(1.7, 9.2); a *= 0.5; }
  return s;
}

void main() {
  vec4 far = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, -1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float up = dir.y;
  vec3 sky = up > 0.0 ? mix(uHorizon, uZenith, pow(up, 0.6)) : mix(uHorizon, uGround, pow(min(-up * 4.0, 1.0), 0.7));

  float toSun = dot(dir, uSunDirection);
  float sunAngle = acos(clamp(toSun, -1.0, 1.0));
  vec3 sunTint = uSunColor / max(max(uSunColor.r, max(uSunColor.g, uSunColor.b)), 1e-3);
  if (up > -0.02) {
    if (uMoon) {
      float disc = 1.0 - smoothstep(uSunSize * 0.9, uSunSize, sunAngle);
      // The moon's face: a few dark seas.
      float seas = noise2(dir.xz * 60.0) * 0.35;
      sky = mix(sky, vec3(0.9, 0.92, 1.0) * (1.1 - seas), disc);
      sky += sunTint * 0.08 * exp(-sunAngle * 9.0);
    } else {
      float disc = 1.0 - smoothstep(uSunSize * 0.85, uSunSize, sunAngle);
      sky += sunTint * (disc * 30.0 + 0.9 * exp(-sunAngle * 6.0) + 0.25 * exp(-sunAngle * 1.6));
    }
  }
  if (uStars > 0.0 && up > 0.0) {
    vec2 cell = floor(vec2(atan(dir.z, dir.x) * 220.0, asin(up) * 220.0));
    float h = hash2(cell);
    float star = step(0.9965, h) * (0.5 + 0.5 * sin(uTime * 1.7 + h * 90.0));
    sky += vec3(star * uStars * 1.6) * smoothstep(0.0, 0.25, up);
  }
  if (uClouds > 0.0 && up > 0.01) {
    vec2 p = dir.xz / (up + 0.12) * 1.4 + vec2(uTime * 0.012, uTime * 0.004);
    float c = smoothstep(1.0 - uClouds, 1.05 - uClouds * 0.6, fbm(p));
    vec3 lit = uCloudColor * (0.55 + 0.45 * max(dot(vec3(0.0, 1.0, 0.0), uSunDirection), 0.0)) + sunTint * 0.15 * exp(-sunAngle * 3.0);
    sky = mix(sky, lit, c * smoothstep(0.01, 0.2, up));
  }
  // Down by the horizon the fog takes over, as it does on the ground.
  float haze = exp(-max(up, 0.0) * (4.0 + 2.0 / max(uFogDensity * 60.0, 0.05)));
  sky = mix(sky, uFogColor, clamp(haze * min(uFogDensity * 60.0, 1.0), 0.0, 1.0));
  if (up < 0.0) sky = mix(sky, uFogColor, min(uFogDensity * 60.0, 1.0));
  fragColor = vec4(sky, 1.0);
}
)";

// The taps sit one source pixel off the centre on both diagonals. For a target pixel covering 4x4
// source pixels, each tap falls on a corner shared by four of them, so with linear filtering the
// four taps average all sixteen. The knee scales all channels alike, which keeps the hue: a
// brightest channel of 2 over a threshold of 1 gives 0.5 and comes out as 1, the part above the
// threshold. Anything at or below the threshold turns black. The cap of 40 stops one extreme
// highlight from flooding the blur.
const char* const kBrightFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;  // one source pixel
uniform float uThreshold;
out vec4 fragColor;
void main() {
  // Four taps: the quarter-size picture, averaged so nothing flickers.
  vec3 c = texture(uScene, vUv + uTexel * vec2(-1, -1)).rgb + texture(uScene, vUv + uTexel * vec2(1, -1)).rgb +
           texture(uScene, vUv + uTexel * vec2(-1, 1)).rgb + texture(uScene, vUv + uTexel * vec2(1, 1)).rgb;
  c *= 0.25;
  float bright = max(c.r, max(c.g, c.b));
  float knee = clamp((bright - uThreshold) / max(bright, 1e-4), 0.0, 1.0);
  fragColor = vec4(min(c * knee, vec3(40.0)), 1.0);
}
)";

// A Gaussian separates into two passes, so this runs once with uStep along x and once along y:
// nine fetches each instead of 81 for the full square. The centre weight plus twice the other four
// adds up to 1, which keeps the brightness; changed weights must still do so. Taps lie 1.5 texels
// apart, at 1.5, 3, 4.5 and 6 to either side, so the odd ones fall between texels and rely on
// linear filtering to blend their neighbours.
const char* const kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;  // one texel along the blur's direction
out vec4 fragColor;
void main() {
  const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
  vec3 c = texture(uSource, vUv).rgb * w[0];
  for (int i = 1; i < 5; ++i) {
    c += texture(uSource, vUv + uStep * float(i) * 1.5).rgb * w[i];
    c += texture(uSource, vUv - uStep * float(i) * 1.5).rgb * w[i];
  }
  fragColor = vec4(c, 1.0);
}
)";

// Narkowicz's fit of the ACES film curve, graded and dithered.
const char* const kToneMapFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uBloomStrength;
uniform float uExposure;
uniform float uVignette;
uniform float uSaturation;
out vec4 fragColor;
vec3 aces(vec3 x) { return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0); }
vec3 toSrgb(vec3 c) {
  vec3 lo = c * 12.92, hi = 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055;
  return mix(hi, lo, vec3(lessThanEqual(c, vec3(0.0031308))));
}
void main() {
  vec3 hdr = texture(uScene, vUv).rgb + texture(uBloom, vUv).rgb * uBloomStrength;
  vec3 mapped = aces(hdr * uExposure);
  float grey = dot(mapped, vec3(0.2126, 0.7152, 0.0722));
  mapped = max(mix(vec3(grey), mapped, uSaturation), 0.0);
  vec2 d = vUv - 0.5;
  mapped *= 1.0 - uVignette * smoothstep(0.2, 0.75, dot(d, d) * 1.6);
  vec3 srgb = toSrgb(mapped);
  // An ordered 4x4 dither: hides banding in the dark and, repeating, costs
  // a compressed screenshot little.
  ivec2 q = ivec2(gl_FragCoord.xy) & 3;
  int bayer[16] = int[](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);
  float dither = (float(bayer[q.y * 4 + q.x]) + 0.5) / 16.0 - 0.5;
  fragColor = vec4(srgb + dither / 255.0, 1.0);
}
)";

// The source is spliced together on the first call and kept in a function-local static, so later
// calls cost nothing and the result does not depend on the order in which files initialise their
// globals.
const char* litFragment() {
  static const std::string source = withNoise(kLitFragmentText);
  // The pointer leads into the static string, which is never changed afterwards: it stays valid
  // until the program exits, and the caller must not free it.
  return source.c_str();
}

// Built once, as in litFragment(), from the same noise text, so both programs agree on what is
// gone. The two noise octaves weigh 0.65 and 0.35 and stay within 0..1 together. The threshold
// runs from -0.04 at dissolve 0, where every point survives, to 1.04 at dissolve 1, above any
// noise value, where none does. New weights or offsets must keep that overshoot at both ends.
const char* shadowFragment() {
  static const std::string source = withNoise(kShadowFragmentText);
  return source.c_str();
}

}  // namespace rw::shaders

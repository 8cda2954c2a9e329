#include "platform/desktop/GlShaders.h"

namespace rw::shaders {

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
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
  vUv = aUv;
  vColor = aColor * iColor;
  vLocal = aPosition;
  vDissolve = iParams.x;
  gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vLocal;
in float vDissolve;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
uniform vec4 uSpotDirectionCos[8];  // w <= -1: a point light
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;

float hash3(vec3 p) {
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

void main() {
  // Dissolve: a noise threshold eats the surface, a hot rim at its edge.
  float rim = 0.0;
  if (vDissolve > 0.0) {
    float n = 0.65 * noise3(vLocal * 9.0) + 0.35 * noise3(vLocal * 23.0);
    float cut = vDissolve * 1.08 - 0.04;
    if (n < cut) discard;
    rim = 1.0 - smoothstep(0.0, 0.06, n - cut);
  }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = normalize(uCameraPosition - vWorld);
  // Sky above, ground below: a little shape even where no light reaches.
  vec3 light = uAmbient * (0.75 + 0.25 * n.y);
  float specular = 0.0;
  float sun = max(dot(n, uSunDirection), 0.0);
  light += uSunColor * sun;
  if (sun > 0.0) specular += pow(max(dot(n, normalize(uSunDirection + toEye)), 0.0), 32.0) * length(uSunColor) * 0.12;
  for (int i = 0; i < uPointCount; ++i) {
    vec3 d = uPointPositionRange[i].xyz - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 1e-4);
    float fall = clamp(1.0 - dist / uPointPositionRange[i].w, 0.0, 1.0);
    fall *= fall;
    if (uSpotDirectionCos[i].w > -1.0) {
      float c = dot(-l, uSpotDirectionCos[i].xyz);
      fall *= smoothstep(uSpotDirectionCos[i].w, mix(uSpotDirectionCos[i].w, 1.0, 0.3), c);
    }
    float lambert = max(dot(n, l), 0.0);
    light += uPointColor[i] * lambert * fall;
    if (lambert > 0.0) specular += pow(max(dot(n, normalize(l + toEye)), 0.0), 32.0) * fall * 0.2;
  }
  vec3 color = vColor.rgb * light + vec3(specular);
  color += rim * vec3(4.0, 1.3, 0.3);
  float dist = length(uCameraPosition - vWorld);
  float fog = exp(-pow(dist * uFogDensity, 2.0));
  fragColor = vec4(mix(uFogColor, color, fog), vColor.a);
}
)";

const char* const kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
void main() {
  vColor = aColor;
  vUv = aUv;
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Soft round edges: a billboard is a disc, a ribbon fades at its sides.
const char* const kUnlitFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  float edge = 1.0 - smoothstep(0.3, 0.5, length(vUv - vec2(0.5)));
  float fog = exp(-pow(length(uCameraPosition - vWorld) * uFogDensity, 2.0));
  fragColor = vec4(mix(uFogColor, vColor.rgb, fog), vColor.a * edge);
}
)";

}  // namespace rw::shaders

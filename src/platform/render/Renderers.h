#pragma once
// What the game changes and a renderer backend draws: meshes with a shared
// material, skinned meshes, line strips, particle effects, decals, lights,
// cameras and the level's look (Environment).
// Headless nothing draws them; tests read the model.
//
// Code that also speaks physics includes the single headers it needs and
// reaches mesh renderers through MeshRendererAccess: the physics module has
// a collider shape of the same name as the mesh shape enumeration here.
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
#include "platform/render/Environment.h"
#include "platform/render/Flashes.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"

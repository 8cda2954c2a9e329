#pragma once
// The props the levels are dressed with, each a low-poly Mesh put together
// from parts (boxes, tapered boxes, prisms) with painted detail in its vertex
// colours, drawn with one surface's material (`propSurface`). Every prop
// stands on its origin (y = 0 is the ground), centred on x and z, its front
// towards +Z; a cover prop fills exactly the box of its cover piece.
//
// Faces carry texture coordinates in metres, so a material tiles a prop's
// texture at true size without stretching it.
#include "content/art/SurfaceTextures.h"
#include "platform/render/Mesh.h"

namespace rw::content::art {

enum class Prop {
  // Things that stand about: the levels' clutter.
  Barrel,        // an oil drum, 0.6 across and 1.0 high
  Crate,         // a plank crate, a 1 m cube
  WreckedCar,    // burnt out, on flat tyres, 4.2 long along z
  Skip,          // a builder's skip
  Pallet,
  PalletStack,
  TyreStack,
  Sandbags,      // a low wall of bags, 2.4 long
  MeshFence,     // a panel of welded mesh between posts, 3 long, along x
  PlankFence,    // boards nailed to rails, some missing
  JerseyBarrier, // a concrete road barrier
  Debris,        // broken concrete and bent bars, low enough to walk over
  Bin,           // a wheeled rubbish bin
  AcUnit,        // a roof's air conditioner
  Shelving,      // a warehouse rack with boxes, 3 long
  BurnBarrel,    // a drum cut open for a fire, holes round its top
  // Lights and what turns.
  LampPost,      // a street lamp's pole ...
  LampHead,      // ... its arm out along +z over the street, and its head
  LampGlass,     // the lit glass under the head
  WorkLight,     // a floodlight on a tripod, facing +z
  FloodGlass,
  HangingLamp,   // an enamel shade on a cable, hung from a truss (its origin)
  ShadeGlass,
  FanHousing,    // a wall fan's square housing, facing +z
  FanBlades,     // its blades, turning about +z
  SignPole,      // a pole and a box on top that a sign turns on
  SignBoard,     // the two-faced sign, built lying down: it turns about +z (stand it up)
  // On the walls and beyond them.
  Shutter,       // a shop's roller shutter and its box, flat on a wall (front +z)
  PipeRun,       // pipes along a wall with brackets, 6 long
  Railing,       // a rail on posts, 6 long
  Container,     // a shipping container, 6 long along x
  WaterTank,     // a tank on a steel stand
  RoofVent,      // a turbine vent's stem ...
  VentHead,      // ... and its head, built lying down like the sign
  TownhouseFront,  // brick fronts of terraced houses, 12 wide, 14 high
  BlockFront,      // a concrete block of flats, 16 wide, 20 high
  WarehouseFront,  // a shed of sheet metal, 20 wide, 9 high
  Tower,           // a far tower, 12 wide, 36 high
  TownhouseLights, // the lit windows of each front (drawn glowing at night)
  BlockLights,
  TowerLights,
  RoofTruss,     // a steel truss spanning 60 along x, 1.6 deep
  // Cover: each fills its cover piece's box.
  CoverCrates,       // 2.4 x 1.4 x 1.2
  CoverSkip,         // 2.4 x 1.4 x 1.2
  CoverPillar,       // 1.2 x 3.2 x 1.2, concrete
  CoverBrickPillar,  // 1.2 x 3.2 x 1.2
  CoverBrickWall,    // 4 x 2.2 x 0.6, broken along its top
  CoverConcreteWall, // 4 x 2.2 x 0.6
  CoverPlankWall,    // 4 x 2.2 x 0.6
  CoverShelving,     // 4 x 2.2 x 0.6
  // The same walls turned to run along z (0.6 x 2.2 x 4).
  CoverBrickWallZ,
  CoverConcreteWallZ,
  CoverPlankWallZ,
  CoverShelvingZ,
};
inline constexpr int kPropCount = int(Prop::CoverShelvingZ) + 1;

const char* propName(Prop prop);
// The surface whose material draws the prop.
Surface propSurface(Prop prop);
// A cover prop turned to run along z, and back (others map to themselves).
Prop turnedCover(Prop prop);

// Builds one prop's mesh (the art library builds each once).
MeshHandle buildProp(Prop prop);

}  // namespace rw::content::art

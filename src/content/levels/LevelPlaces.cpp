#include "content/levels/LevelPlaces.h"

namespace rw::content {
namespace {

using art::Prop;
using art::Surface;

const PlaceStyle kPlaces[kPlaceCount] = {
    // A street between terraces and blocks of flats: asphalt, lamp posts,
    // wrecked cars along the kerbs, shutters down on the shops.
    {Place::Street, Surface::Asphalt, {0.95f, 0.95f, 0.95f, 1}, "Untagged", Surface::Brick, {0.9f, 0.85f, 0.82f, 1},
     Prop::CoverSkip, Prop::CoverBrickPillar, Prop::CoverBrickWall,
     {Prop::WreckedCar, Prop::Bin, Prop::JerseyBarrier, Prop::Bin, Prop::WreckedCar, Prop::Sandbags, Prop::TyreStack},
     {Prop::Shutter, Prop::PipeRun, Prop::Shutter},
     {Prop::TownhouseFront, Prop::BlockFront, Prop::TownhouseFront, Prop::TownhouseFront},
     Prop::Tower, PlaceLamps::StreetLamps, {1.0f, 0.62f, 0.3f, 1}, FloorLines::Lanes, true, false, false, true},
    // A builder's or scrap yard: dirt, fences, pallets, tyres, containers.
    {Place::Yard, Surface::Dirt, {1.0f, 0.95f, 0.9f, 1}, "Dirt", Surface::Corrugated, {0.55f, 0.57f, 0.55f, 1},
     Prop::CoverCrates, Prop::CoverPillar, Prop::CoverPlankWall,
     {Prop::PalletStack, Prop::TyreStack, Prop::Skip, Prop::MeshFence, Prop::Barrel, Prop::Sandbags, Prop::PlankFence},
     {Prop::FanHousing, Prop::PipeRun},
     {Prop::Container, Prop::WarehouseFront, Prop::Container, Prop::BlockFront},
     Prop::BlockFront, PlaceLamps::WorkLights, {0.85f, 0.92f, 1.0f, 1}, FloorLines::None, false, false, false, false},
    // An old warehouse, its roof gone to the trusses: concrete floor,
    // sheet-metal walls, racks of shelves, hanging lamps.
    {Place::Warehouse, Surface::Concrete, {0.85f, 0.85f, 0.82f, 1}, "Untagged", Surface::Corrugated, {0.5f, 0.52f, 0.56f, 1},
     Prop::CoverCrates, Prop::CoverPillar, Prop::CoverShelving,
     {Prop::Shelving, Prop::PalletStack, Prop::Barrel, Prop::Shelving, Prop::Crate, Prop::AcUnit},
     {Prop::FanHousing, Prop::PipeRun, Prop::FanHousing},
     {Prop::WarehouseFront, Prop::WarehouseFront, Prop::BlockFront},
     Prop::Tower, PlaceLamps::HangingLamps, {1.0f, 0.95f, 0.85f, 1}, FloorLines::None, false, true, false, false},
    // A roof among taller roofs: tar and gravel, air conditioners, vents,
    // water tanks on the neighbours' roofs and towers beyond.
    {Place::Rooftop, Surface::Gravel, {0.9f, 0.9f, 0.9f, 1}, "Untagged", Surface::Concrete, {0.62f, 0.6f, 0.58f, 1},
     Prop::CoverCrates, Prop::CoverBrickPillar, Prop::CoverConcreteWall,
     {Prop::AcUnit, Prop::AcUnit, Prop::Barrel, Prop::Sandbags, Prop::PalletStack},
     {Prop::PipeRun, Prop::FanHousing},
     {Prop::Tower, Prop::WaterTank, Prop::BlockFront, Prop::WaterTank},
     Prop::Tower, PlaceLamps::WorkLights, {1.0f, 0.88f, 0.7f, 1}, FloorLines::None, false, false, true, true},
    // The open top of a parking deck: concrete, bay lines, tall lamps,
    // cars left where they were parked, railings on the parapets.
    {Place::ParkingDeck, Surface::Concrete, {0.78f, 0.78f, 0.78f, 1}, "Untagged", Surface::Concrete, {0.7f, 0.7f, 0.68f, 1},
     Prop::CoverSkip, Prop::CoverPillar, Prop::CoverConcreteWall,
     {Prop::WreckedCar, Prop::WreckedCar, Prop::JerseyBarrier, Prop::Bin, Prop::WreckedCar},
     {Prop::PipeRun},
     {Prop::BlockFront, Prop::Tower, Prop::BlockFront},
     Prop::Tower, PlaceLamps::StreetLamps, {0.8f, 0.9f, 1.0f, 1}, FloorLines::Bays, false, false, true, true},
};

}  // namespace

const PlaceStyle& placeStyle(Place place) { return kPlaces[int(place)]; }

}  // namespace rw::content

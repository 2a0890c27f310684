#pragma once
// Voxelises ground triangles with Recast and returns Detour tile data.
// Internal to engine/nav.
#include <string>

#include "engine/nav/nav_mesh.hpp"

namespace eng::nav_detail {

struct TileData {
  unsigned char* data = nullptr;  // dtAlloc'ed; handed to dtNavMesh with DT_TILE_FREE_DATA
  int size = 0;
};

// False with a reason when nothing walkable could be built.
bool BuildTile(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings, TileData& out, std::string& error);

}  // namespace eng::nav_detail

/*
 * Turns the ground pixels of a level texture into three meshes. Build scans the pixels, Ground
 * classifies each one, and three MeshBuilders collect quads for inner tops, edge tops with walls,
 * and water. BuildAll repeats this for the maps of the configured worlds and gathers the results
 * in one list.
 */
#include "game/scenes/home/HomeMapMeshes.h"

#include <cmath>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/Texture2D.h"
#include "game/app/App.h"
#include "game/match/BoardManager.h"

namespace brelmoss {
namespace {

constexpr float BorderDepth = 1.0f;
// Walls reach down to -1, so water at -0.8 covers their lowest 0.2.
constexpr float WaterHeight = -0.8f;
// Half the width of a water quad: 0.8 against a cell's 0.5 lets the water stick out 0.3 past the
// tile.
constexpr float WaterReach = 0.8f;

// Allows about one 8-bit step per channel, alpha included, so rounding in the texture doesn't lose
// a match.
bool Near(const engine::Color& a, const engine::Color& b) {
  constexpr float tolerance = 1.0f / 255.0f;
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

// Holds a reference, so the texture must outlive it.
struct Ground {
  const engine::Texture2D& texture;

  bool At(int x, int y) const {
    // Cells outside the texture count as no ground, which also gives walls to cells at the
    // texture's edge.
    if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) return false;
    const engine::Color color = texture.GetPixel(x, y);
    return Near(color, BoardManager::GROUND_COLOR) || Near(color, BoardManager::GROUND_TOWER_COLOR) ||
           Near(color, BoardManager::GROUND_NEUTRAL_TOWER_COLOR);
  }
  bool IsBorder(int x, int y) const {
    if (x == 0 || y == 0 || x == texture.width() - 1 || y == texture.height() - 1) return true;
    // Diagonals count as well: a cell missing just a diagonal neighbour is border, though Sides
    // gives it no wall.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (!At(x + dx, y + dy)) return true;
      }
    }
    return false;
  }
};

// Quads appended as two triangles, wound clockwise seen from the side they face.
struct MeshBuilder {
  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;

  void Quad(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c, const engine::Vector3& d) {
    // Indices start at the current vertex count, so a second quad uses 4, 5, 6 and 4, 6, 7. Quads
    // share no vertices, which keeps the computed normals flat per face.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  void Top(float x, float z, float half, float y) {
    Quad({x - half, y, z - half}, {x - half, y, z + half}, {x + half, y, z + half}, {x + half, y, z - half});
  }
  std::shared_ptr<engine::Mesh> Finish(const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    // The lists are moved out, so finish a builder once. Normals and bounds come last because they
    // derive from this data.
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
  }
};

// Adds a wall just where a direct neighbour is missing, leaving out faces hidden between cells.
void Sides(MeshBuilder& border, const Ground& ground, int x, int y) {
  const float fx = static_cast<float>(x);
  const float fz = static_cast<float>(y);
  const float h = 0.5f;
  const float bottom = -BorderDepth;
  if (!ground.At(x, y - 1))
    border.Quad({fx - h, bottom, fz - h}, {fx - h, 0.0f, fz - h}, {fx + h, 0.0f, fz - h}, {fx + h, bottom, fz - h});
  if (!ground.At(x, y + 1))
    border.Quad({fx + h, bottom, fz + h}, {fx + h, 0.0f, fz + h}, {fx - h, 0.0f, fz + h}, {fx - h, bottom, fz + h});
  if (!ground.At(x - 1, y))
    border.Quad({fx - h, bottom, fz + h}, {fx - h, 0.0f, fz + h}, {fx - h, 0.0f, fz - h}, {fx - h, bottom, fz - h});
  if (!ground.At(x + 1, y))
    border.Quad({fx + h, bottom, fz - h}, {fx + h, 0.0f, fz - h}, {fx + h, 0.0f, fz + h}, {fx + h, bottom, fz + h});
}

}  // namespace

std::vector<std::shared_ptr<engine::Mesh>> HomeMapMeshes::Build(const Map& map) {
  const engine::Texture2D* texture = map.mapTexture.get();
  if (!texture) return {};
  const Ground ground{*texture};
  MeshBuilder center;
  MeshBuilder border;
  MeshBuilder water;
  for (int y = 0; y < texture->height(); ++y) {
    for (int x = 0; x < texture->width(); ++x) {
      if (!ground.At(x, y)) continue;
      const float fx = static_cast<float>(x);
      const float fz = static_cast<float>(y);
      if (!ground.IsBorder(x, y)) {
        center.Top(fx, fz, 0.5f, 0.0f);
        continue;
      }
      border.Top(fx, fz, 0.5f, 0.0f);
      Sides(border, ground, x, y);
      water.Top(fx, fz, WaterReach, WaterHeight);
    }
  }
  // With a texture, three meshes come back in this order, even if some are empty.
  return {center.Finish(map.id + "_center"), border.Finish(map.id + "_border"), water.Finish(map.id + "_water")};
}

std::vector<std::shared_ptr<engine::Mesh>> HomeMapMeshes::BuildAll() {
  std::vector<std::shared_ptr<engine::Mesh>> meshes;
  for (const auto& world : App::Parameters().Worlds) {
    if (!world) continue;
    for (const auto& map : world->maps) {
      if (!map) continue;
      // Maps without texture add nothing, so identify meshes by name, not by position.
      for (auto& mesh : Build(*map)) meshes.push_back(std::move(mesh));
    }
  }
  return meshes;
}

}  // namespace brelmoss

// Drawing a match-sized scene on software GL: a 60 × 60 board of cells, 1,000 balls and 16 towers,
// each its own renderer sharing a mesh and a material with the others of its kind (the balls in
// the coarse sphere of the match's balls) and taking its owner's colour from a property block,
// drawn into the headless window at 540 × 960. The limit is
// the same triangles merged into one mesh, with the colours in its vertices, drawn in one call.
// Each iteration draws a frame and waits until the GPU has done it; the ratio is taken from the
// medians of the repetitions.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/window/GameWindow.h"

namespace {

using namespace engine;

constexpr int kBoardSize = 60;
constexpr int kBalls = 1000;
constexpr int kTowers = 16;

const Color kOwnerColors[] = {
    {0.95f, 0.8f, 0.2f, 1.0f}, {0.9f, 0.3f, 0.3f, 1.0f},   {0.3f, 0.55f, 0.95f, 1.0f}, {0.35f, 0.8f, 0.4f, 1.0f},
    {0.7f, 0.4f, 0.9f, 1.0f},  {0.95f, 0.55f, 0.2f, 1.0f}, {0.3f, 0.85f, 0.85f, 1.0f}, {0.9f, 0.45f, 0.7f, 1.0f},
};

// One thing to draw: its mesh, where it stands and its colour.
struct Piece {
  PrimitiveType shape;
  Vector3 position;
  Vector3 scale;
  Color color;
};

// The balls take the coarse sphere, as the match's ball prefab does.
std::shared_ptr<Mesh> MeshOf(PrimitiveType shape) {
  return shape == PrimitiveType::Sphere ? CoarseSphereMesh() : PrimitiveMesh(shape);
}

// The board in eight owners' regions, the balls scattered over it and the towers on a 4 × 4 grid.
std::vector<Piece> MatchPieces() {
  std::vector<Piece> pieces;
  for (int x = 0; x < kBoardSize; ++x) {
    for (int z = 0; z < kBoardSize; ++z) {
      const Color& owner = kOwnerColors[(x / 15) + (z / 30) * 4];
      pieces.push_back(
          {PrimitiveType::Cube, {static_cast<float>(x), -0.1f, static_cast<float>(z)}, {1.0f, 0.2f, 1.0f}, owner});
    }
  }
  Random::InitState(7);
  for (int i = 0; i < kBalls; ++i) {
    Vector3 position(Random::Range(0.0f, kBoardSize - 1.0f), 0.25f, Random::Range(0.0f, kBoardSize - 1.0f));
    pieces.push_back({PrimitiveType::Sphere, position, {0.5f, 0.5f, 0.5f}, kOwnerColors[i % 8]});
  }
  for (int i = 0; i < kTowers; ++i) {
    Vector3 position(7.5f + 15.0f * static_cast<float>(i % 4), 1.0f, 7.5f + 15.0f * static_cast<float>(i / 4));
    pieces.push_back({PrimitiveType::Cylinder, position, {2.0f, 1.0f, 2.0f}, kOwnerColors[i % 8]});
  }
  return pieces;
}

// Looking down at the whole board from its near side.
void MakeCamera() {
  GameObject* object = GameObject::Create("Camera");
  object->SetTag("MainCamera");
  object->transform()->SetPosition({29.5f, 62.0f, -14.0f});
  object->transform()->SetEulerAngles({58.0f, 0.0f, 0.0f});
  auto* camera = object->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.55f, 0.8f, 0.95f, 1.0f});
}

// One shared material per kind, as the game's prefabs have them.
void BuildScene(const std::vector<Piece>& pieces) {
  std::map<PrimitiveType, std::shared_ptr<Material>> materials;
  for (const Piece& piece : pieces) {
    GameObject* object = CreatePrimitive(piece.shape);
    object->GetComponent<MeshFilter>()->SetSharedMesh(MeshOf(piece.shape));
    object->transform()->SetPosition(piece.position);
    object->transform()->SetLocalScale(piece.scale);
    auto* renderer = object->GetComponent<MeshRenderer>();
    auto& material = materials[piece.shape];
    if (!material) material = std::make_shared<Material>();
    renderer->SetSharedMaterial(material);
    MaterialPropertyBlock block;
    block.SetColor("_Color", piece.color);
    renderer->SetPropertyBlock(block);
  }
}

// Every piece's triangles in world space, coloured per vertex, in one mesh.
void BuildMergedScene(const std::vector<Piece>& pieces) {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Color> colors;
  std::vector<int> triangles;
  for (const Piece& piece : pieces) {
    const std::shared_ptr<Mesh> mesh = MeshOf(piece.shape);
    Matrix4x4 model = Matrix4x4::TRS(piece.position, Quaternion::identity, piece.scale);
    Matrix4x4 normalMatrix = model.inverse().transpose();
    int first = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
      vertices.push_back(model.MultiplyPoint3x4(mesh->vertices()[i]));
      normals.push_back(normalMatrix.MultiplyVector(mesh->normals()[i]).normalized());
      colors.push_back(piece.color);
    }
    for (int index : mesh->triangles()) triangles.push_back(first + index);
  }
  auto merged = std::make_shared<Mesh>();
  merged->SetVertices(std::move(vertices));
  merged->SetNormals(std::move(normals));
  merged->SetColors(std::move(colors));
  merged->SetTriangles(std::move(triangles));
  GameObject* object = GameObject::Create("Merged");
  object->AddComponent<MeshFilter>()->SetSharedMesh(merged);
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
}

std::unique_ptr<GameWindow>& SharedWindow() {
  static std::unique_ptr<GameWindow> window = [] {
    WindowSettings settings;
    settings.headless = true;
    return GameWindow::Open(settings, nullptr);
  }();
  return window;
}

void DrawFrames(benchmark::State& state, void (*build)(const std::vector<Piece>&)) {
  GameWindow* window = SharedWindow().get();
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  Engine::Reset();
  MakeCamera();
  build(MatchPieces());
  // The first frame uploads the meshes.
  window->DrawFrame();
  window->Present();
  for (auto _ : state) {
    window->DrawFrame();
    window->Present();
  }
  Engine::Reset();
}

void BM_MatchScene(benchmark::State& state) { DrawFrames(state, BuildScene); }
void BM_MergedMesh(benchmark::State& state) { DrawFrames(state, BuildMergedScene); }

BENCHMARK(BM_MatchScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MergedMesh)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter(MedianReporter::Clock::Real);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double scene = reporter.Median("BM_MatchScene");
  const double merged = reporter.Median("BM_MergedMesh");
  if (scene >= 0.0 && merged > 0.0) {
    std::printf("match scene %.1f ms a frame (as a guide, under 33 ms plays in real time), merged mesh %.1f ms\n",
                scene, merged);
    std::printf("bench_draw: ratio %.2f (aim: 1.5 or less)\n", scene / merged);
  }
  SharedWindow().reset();
  benchmark::Shutdown();
  return 0;
}

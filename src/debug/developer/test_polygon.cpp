/*
 * Start adds the renderers and a mesh filter to the component's own node and gives the filter one
 * empty mesh. Each frame Update turns the colliders it finds there into outline points, and Redraw
 * refills that same mesh with the triangles Triangulator cuts from them. Every Redraw clears the
 * one before it, so the order of the checks in Update decides which shape stays.
 */
#include "debug/developer/test_polygon.h"

#include <cmath>

#include "debug/developer/triangulator.h"
#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/colliders/edge_collider.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/mesh.h"

namespace sv {
namespace {

constexpr float LINE_WIDTH = 0.3f;

}  // namespace

SV_COMPONENT(TestPolygon);

std::vector<Vec2> TestPolygon::CirclePoints(float radius) {
  const auto count = static_cast<int>(radius * 20 + 10);
  std::vector<Vec2> points;
  // A single point would make the step below divide by zero. Only a radius below −0.4 gets here.
  if (count < 2) return points;
  // One step fewer than points closes the circle: radius 1 gives 30 points and 29 steps of about
  // 12.4°.
  const float step = 360.0f / static_cast<float>(count - 1);
  for (int k = 0; k < count; ++k) {
    const float angle = static_cast<float>(k) * step * DEG_TO_RAD;
    points.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
  }
  return points;
}

std::vector<Vec2> TestPolygon::BoxPoints(Vec2 offset, Vec2 size) {
  const Vec2 half = size / 2.0f;
  return {{offset.x - half.x, offset.y + half.y},
          {offset.x - half.x, offset.y - half.y},
          {offset.x + half.x, offset.y - half.y},
          {offset.x + half.x, offset.y + half.y}};
}

void TestPolygon::Describe(Fields& fields) {
  fields("orderInLayer", orderInLayer);
  fields("color", color);
}

void TestPolygon::Start() {
  meshRenderer = node().AddComponent<MeshRenderer>();
  meshRenderer->SetSortingOrder(orderInLayer);
  meshFilter = node().AddComponent<MeshFilter>();
  mesh = std::make_shared<Mesh>();
  // The filter and this component share the mesh, so Redraw can change it without assigning it
  // again.
  meshFilter->mesh = mesh;
  // The outline has no points yet.
  lineRenderer = node().AddComponent<LineRenderer>();
  lineRenderer->SetWidths(LINE_WIDTH, LINE_WIDTH);
  lineRenderer->SetGradient({.keys = {{0, Color::Black()}, {1, Color::Black()}}});
  lineRenderer->SetSortingOrder(orderInLayer);
}

void TestPolygon::Update() {
  if (const auto* polygon = node().GetComponent<PolygonCollider>()) Redraw(polygon->points());
  if (const auto* edge = node().GetComponent<EdgeCollider>()) Redraw(edge->points());
  if (const auto* circle = node().GetComponent<CircleCollider>()) Redraw(CirclePoints(circle->radius()));
  if (const auto* box = node().GetComponent<BoxCollider>()) Redraw(BoxPoints(box->offset(), box->size()));
}

void TestPolygon::Redraw(const std::vector<Vec2>& points) {
  // There is no mesh until Start has run.
  if (!mesh) return;
  mesh->Clear();
  mesh->SetVertices(points);
  // Triangles are indices into the vertices, so the vertices go in first. An outline of fewer than
  // three points yields no triangles.
  mesh->SetTriangles(Triangulator(points).Triangulate());
  mesh->SetColors(std::vector<Color>(points.size(), color));
  mesh->RecalculateBounds();
}

}  // namespace sv

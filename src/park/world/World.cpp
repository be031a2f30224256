/*
 * Ties the camera and the map to the entities, components and systems of the base, and remembers
 * which world is current. Init makes the world current, then furnishes it, then adds the systems.
 * The other steps mostly run the base's part along with the map's.
 */
#include "park/world/World.h"

#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "park/components/FloatingTexts.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/Time.h"

namespace merrow {
namespace {

constexpr Location kFirstCameraCell{103, 56};
constexpr char16_t kMapTemplate[] = u"map_0.map";

World* current = nullptr;

// Narrows drawing to what the camera sees, until the guard goes.
auto CullTo(const Camera& camera, Graphics& g) {
  g.PushCulling(camera.Position().X, camera.Position().Y, camera.GetGameWidth(), camera.GetGameHeight());
  // The guard holds the Graphics by reference, so it must go before the Graphics does.
  return ScopeGuard([&g] { g.PopCulling(); });
}

}  // namespace

// The base hands this reference on before camera_ and map_ are constructed, so its managers must
// not reach for either yet.
World::World() : WorldBase(*this) {}

World::~World() {
  // Another world may have become current since, and must stay so.
  if (current == this) current = nullptr;
}

World& World::Current() { return Require(current); }

void World::MakeCurrent() { current = this; }

void World::Init() {
  MakeCurrent();
  Time::SetFrameCount(0);
  Furnish(New<Map>(*this, kMapTemplate));
  AddSystems();
}

void World::Furnish(Ref<Map> map) {
  camera_ = New<Camera>(kFirstCameraCell);
  map_ = std::move(map);
  // The map is already in place here, so GetMap and GetCamera work while it sets itself up.
  map_->Init();
}

Camera& World::GetCamera() const { return *camera_; }

Map& World::GetMap() const { return *map_; }

Map* World::FindMap() const { return map_.Get(); }

// The systems go first, then the map, as in OnLoad.
void World::OnNewGame() {
  WorldBase::OnNewGame();
  map_->OnNewGame();
}

void World::OnLoad() {
  WorldBase::OnLoad();
  map_->OnLoad();
}

void World::UpdateCamera() { camera_->Update(); }

void World::OnStaticRender(Graphics& g) {
  map_->OnPreStaticRender();
  WorldBase::OnStaticRender(g);
}

void World::OnDynamicRender(Graphics& g) {
  const auto culling = CullTo(*camera_, g);
  FloatingTexts::BeginDrawing();
  WorldBase::OnDynamicRender(g);
}

void World::OnRenderDebug(Graphics& g) {
  if (!Config::DEBUG) return;
  const auto culling = CullTo(*camera_, g);
  map_->OnRenderDebug(g);
}

void World::Serialize(OutputStream& stream) const {
  WorldBase::Serialize(stream);
  camera_->Serialize(stream);
  map_->Serialize(stream);
}

// Reads in the order that Serialize writes: base, camera, map. The camera and the map are read
// into existing objects, so Init or Furnish must have run.
void World::Deserialize(InputStream& stream) {
  // The final callbacks point into what has been read, so none may outlive a failure.
  ScopeGuard forgetCallbacks([] { StreamUtil::ClearFinalDeserialize(); });
  WorldBase::Deserialize(stream);
  camera_->Deserialize(stream);
  map_->Deserialize(stream);
  // After a success the callbacks stay, for they have yet to run before OnLoad.
  forgetCallbacks.Dismiss();
}

}  // namespace merrow

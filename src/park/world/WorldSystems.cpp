/*
 * Gives a world its systems, one for each row of the MERROW_SYSTEM_TYPES table. The headers are
 * here because AddSystem is a template that is instantiated with each class.
 */
#include "park/systems/AnnualEventSystem.h"
#include "park/systems/AreaSystem.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/BuffSystem.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/CellLabelingSystem.h"
#include "park/systems/CharaSystem.h"
#include "park/systems/CollisionSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/DiffuseColorSystem.h"
#include "park/systems/EmotionSystem.h"
#include "park/systems/EventSystem.h"
#include "park/systems/FacilitySystem.h"
#include "park/systems/GoodsSystem.h"
#include "park/systems/MascotSystem.h"
#include "park/systems/NaturePointSystem.h"
#include "park/systems/ParadeSystem.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/PointSystem.h"
#include "park/systems/PopularitySystem.h"
#include "park/systems/PopupSystem.h"
#include "park/systems/RotationSystem.h"
#include "park/systems/SeasonEventSystem.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "park/systems/StaffSystem.h"
#include "park/systems/StageSystem.h"
#include "park/systems/SurroundingAreaSystem.h"
#include "park/systems/TreasureSystem.h"
#include "park/systems/VehicleSystem.h"
#include "park/systems/VipSystem.h"
#include "park/systems/WallSystem.h"
#include "park/systems/WishSystem.h"
#include "park/systems/WorkerSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/world/World.h"

namespace merrow {

// Init calls this after Furnish, so the camera and the map exist by the time the systems are made.
// The systems are requested in the order of the table's rows. A class left out of the table is not
// added here, even if its header is included above; GetExistingSystem then answers null for it and
// GetSystem throws.
void World::AddSystems() {
// The rate has no use here, but the row must accept both columns.
#define MERROW_ROW(Class, rate) AddSystem<Class>();
  MERROW_SYSTEM_TYPES(MERROW_ROW)
#undef MERROW_ROW
}

}  // namespace merrow

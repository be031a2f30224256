#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "park/util/Merrow.h"

namespace merrow {

class Entity;
class World;

// A count of what the visitors of a park are doing at one moment, read from their task queues, and of where those
// on their way are going. For tuning the crowd and for tests of it.
struct Census {
  // What a visitor is doing, by the command that drives it now.
  enum class Doing {
    Arriving,  // Outside the gate: at the ticket office, the entrance, or on the way to them.
    Deciding,  // Between two plans.
    Walking,   // To the place that it has chosen.
    InLine,    // Waiting in the line of a building.
    Boarding,  // Inside a ride, waiting for a seat.
    Riding,    // Seated, or driving a ride's course.
    Using,     // At a facility other than a ride: a shop, a bench, a toilet, a place in a zone.
    Leaving,   // On the way home.
    Other,     // A balloon, a wait, a photo.
    Count
  };
  // What a visitor is going to, or using.
  enum class Goal { Ride, Zone, Shop, Seat, Toilet, TrashCan, Facility, None, Count };

  std::array<int, static_cast<size_t>(Doing::Count)> doing{};
  std::array<int, static_cast<size_t>(Goal::Count)> walkingTo{};
  std::array<int, static_cast<size_t>(Goal::Count)> inLineFor{};
  int visitors = 0;
  // The rides of the park, and how many of them carry anyone.
  int rides = 0;
  int ridesInUse = 0;
  // The longest lines at one place (a counter, a seat, a ride's gate), longest first: its name and how many wait.
  std::vector<std::pair<std::string, int>> longestLines;

  static Census Take(const World& world);
  // Where a visitor's plan takes it.
  static Goal GoalOf(const Entity& visitor);

  int Of(Doing what) const { return doing[static_cast<size_t>(what)]; }
  // One line of JSON.
  std::string ToJson() const;
};

}  // namespace merrow

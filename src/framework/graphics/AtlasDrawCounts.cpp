/*
 * Gathers draws into one tally per page and picture, held in a single table that SetOn and Take
 * empty.
 */
#include "framework/graphics/AtlasDrawCounts.h"

#include "framework/graphics/ImageAtlasManager.h"

namespace velmo {

Dictionary<String, AtlasDrawCounts::Tally>& AtlasDrawCounts::Tallies() {
  // Allocated once and never destroyed, so a draw counted during program exit still finds the
  // table.
  static Dictionary<String, Tally>& tallies = *new Dictionary<String, Tally>;
  return tallies;
}

void AtlasDrawCounts::SetOn(bool on) {
  on_ = on;
  Tallies().Clear();
}

void AtlasDrawCounts::Count(int page, const AtlasPageTimes& pageTimes, const String& picture,
                            const AtlasPageTimes& now) {
  Tally& tally = Tallies().GetOrAdd(Concat(page, u"\t", picture));
  // Zero draws marks a tally just added. The page times of its first draw are the ones kept, while
  // the test below uses those of each call.
  if (tally.draws == 0) tally = {.page = page, .picture = picture, .pageTimes = pageTimes};
  ++tally.draws;
  if (!pageTimes.Meets(now)) ++tally.outsideTimes;
}

void AtlasDrawCounts::Count(const ImageAtlas& atlas, const Image& picture) {
  Count(atlas.Id(), atlas.Times(), picture.GetFullName(), ImageAtlasManager::GetInstance().Now());
}

List<AtlasDrawCounts::Tally> AtlasDrawCounts::Take() {
  List<Tally> tallies = Tallies().Values();
  Tallies().Clear();
  tallies.Sort(
      [](const Tally& a, const Tally& b) { return a.page != b.page ? a.page < b.page : a.picture < b.picture; });
  return tallies;
}

}  // namespace velmo

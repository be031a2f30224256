#pragma once

#include "framework/base/Log.h"

namespace velmo {

// Ends the draw-call and mesh tallies that are running, and logs each as one text.
void WriteFrameLogs();

// The counts by name, under their total.
String FormatDrawCallLog(const Dictionary<String, int>& calls);
// From the highest Z down; neighbours of one picture and one Z share a line.
String FormatMeshLog(List<Log::MeshLog> meshes);

}  // namespace velmo

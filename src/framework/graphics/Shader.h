#pragma once

#include "framework/base/Ref.h"
#include "framework/base/String.h"
#include "platform/GpuTypes.h"

namespace velmo {

// A named way of drawing: a GPU pipeline and the place of its batches in the drawing order.
class Shader : public Object {
 public:
  static constexpr int kQueueGeometry = 2000;
  static constexpr int kQueueAlphaTest = 2450;
  static constexpr int kQueueTransparent = 3000;

  Shader(String name, const GpuPipeline& pipeline, int renderQueue)
      : name_(std::move(name)), pipeline_(pipeline), renderQueue_(renderQueue) {}

  const String& Name() const { return name_; }
  const GpuPipeline& Pipeline() const { return pipeline_; }
  int RenderQueue() const { return renderQueue_; }

 private:
  String name_;
  GpuPipeline pipeline_;
  int renderQueue_;
};

}  // namespace velmo

/*
 * Carries out the Gpu interface with OpenGL ES 3.0 calls. A draw arrives at Submit as a Pass;
 * geometry given as spans is first copied into one shared streaming mesh, and Draw then sets
 * texture, samplers, program, uniforms and fixed state before issuing the call. Programs are
 * linked on first use and kept by key. Destroyed textures and meshes only hand their GL names to a
 * locked list, which CollectReleased empties on the context's thread. Draws leave the scissor and
 * write masks as they need them, so each wipe first resets the ones it depends on.
 */
#include <GLES3/gl3.h>

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/Gpu.h"

namespace velmo {
namespace {

// A name of 0 means the object was not made: a plain picture has only `texture`, and `framebuffer`
// and `depthStencil` belong to targets.
struct TextureNames {
  GLuint texture = 0;
  GLuint palette = 0;  // of an indexed texture
  GLuint framebuffer = 0;
  GLuint depthStencil = 0;
};

struct MeshNames {
  GLuint layout = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
};

// OpenGL silently ignores the name 0 in these calls, so the parts a texture lacks need no checks.
void Delete(const TextureNames& names) {
  glDeleteFramebuffers(1, &names.framebuffer);
  glDeleteRenderbuffers(1, &names.depthStencil);
  glDeleteTextures(1, &names.texture);
  glDeleteTextures(1, &names.palette);
}

void Delete(const MeshNames& names) {
  glDeleteVertexArrays(1, &names.layout);
  glDeleteBuffers(1, &names.vertices);
  glDeleteBuffers(1, &names.indices);
}

// Resources are released on any thread, but only the context's own may delete them; they wait here for it.
template <class Names>
class Released {
 public:
  void Add(const Names& names) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(names);
  }

  // Makes GL calls through Delete, so it must run on the context's thread. The lock is held until
  // the list is cleared; otherwise a name added between the loop and clear() would be dropped
  // without being deleted.
  void DeleteAll() {
    const std::lock_guard lock(mutex_);
    for (const Names& names : waiting_) Delete(names);
    waiting_.clear();
  }

 private:
  std::mutex mutex_;
  std::vector<Names> waiting_;
};

// The list is held by shared_ptr, so a texture that outlives its GlGpu still has a list to add its
// names to.
class GlTexture final : public GpuTexture {
 public:
  GlTexture(int width, int height, GpuTextureKind kind, std::shared_ptr<Released<TextureNames>> released)
      : GpuTexture(width, height, kind), released_(std::move(released)) {}
  ~GlTexture() override { released_->Add(names); }

  TextureNames names;

 private:
  std::shared_ptr<Released<TextureNames>> released_;
};

// A vertex array with its own vertex and index buffers. The constructor makes GL calls and so
// needs the context's thread; the destructor makes none.
class GlMesh final : public GpuMesh {
 public:
  explicit GlMesh(std::shared_ptr<Released<MeshNames>> released) : released_(std::move(released)) {
    glGenVertexArrays(1, &names.layout);
    glGenBuffers(1, &names.vertices);
    glGenBuffers(1, &names.indices);
    Bind();
    // The vertex array remembers its index buffer, so binding it once here serves all later writes
    // and draws. The GL_ARRAY_BUFFER binding is not remembered that way, which is why Bind() sets
    // it each time.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names.indices);
    // The locations 0, 1 and 2 must match the layout qualifiers in GpuVertexSource().
    Describe(0, 3, GL_FLOAT, offsetof(GpuVertex, x));
    Describe(1, 2, GL_FLOAT, offsetof(GpuVertex, u));
    Describe(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
  }
  ~GlMesh() override { released_->Add(names); }

  // Replaces both buffers whole, so the sizes may differ from the last write. Leaves this mesh's
  // vertex array bound.
  void Write(std::span<const GpuVertex> vertices, std::span<const uint32_t> indices, GLenum usage) {
    Bind();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
  }

  MeshNames names;

 private:
  void Bind() {
    glBindVertexArray(names.layout);
    glBindBuffer(GL_ARRAY_BUFFER, names.vertices);
  }

  // Any type but GL_FLOAT is normalised: a colour byte of 51 reaches the shader as 51 / 255 = 0.2.
  // The pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so Bind() has to
  // come first.
  static void Describe(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));
  }

  std::shared_ptr<Released<MeshNames>> released_;
};

// Where a program finds a texture's palette.
constexpr GLint kPaletteUnit = 1;

// A linked program and its uniform locations. A uniform the shader does not use, such as `tap`
// outside FourTap, may be reported as -1, which glUniform calls ignore, so Draw sets them all
// without asking.
struct Program {
  GLuint name = 0;
  GLint transform = -1;
  GLint extent = -1;
  GLint mixColor = -1;
  GLint tap = -1;
};

// Which program draws a pipeline, and whether it looks its texels up in a palette.
using ProgramKey = std::tuple<GpuShading, GpuAlphaTest, bool>;

// Builds both stages from generated source and throws with the driver's log if they do not link.
// Compile results are not checked separately, because a stage that failed to compile makes the
// link fail too.
Program LinkProgram(const ProgramKey& key) {
  const auto [shading, alphaTest, indexed] = key;
  const GLuint name = glCreateProgram();
  const std::pair<GLenum, std::string> stages[] = {
      {GL_VERTEX_SHADER, GpuVertexSource()}, {GL_FRAGMENT_SHADER, GpuFragmentSource(shading, alphaTest, indexed)}};
  for (const auto& [stage, source] : stages) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(name, shader);
    // Only marks the shader for deletion: it stays alive while attached and goes with the program.
    glDeleteShader(shader);
  }
  glLinkProgram(name);

  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    // Starts empty in case the driver has nothing to say; a longer log is cut to 511 characters.
    char log[512] = "";
    glGetProgramInfoLog(name, sizeof log, nullptr, log);
    glDeleteProgram(name);
    throw std::runtime_error(std::string("The graphics driver rejected a shader: ") + log);
  }
  if (indexed) {
    glUseProgram(name);
    // The setting stays with the program, so once is enough. `picture` keeps the initial value 0;
    // the palette needs another unit because samplers of different types may not share one in a
    // draw.
    glUniform1i(glGetUniformLocation(name, "palette"), kPaletteUnit);
  }
  return {name, glGetUniformLocation(name, "transform"), glGetUniformLocation(name, "extent"),
          glGetUniformLocation(name, "mixColor"), glGetUniformLocation(name, "tap")};
}

GLenum ToGl(GpuTexelFormat format) { return format == GpuTexelFormat::Rgb5A1 ? GL_RGB5_A1 : GL_RGBA8; }

GLenum ToGl(GpuFactor factor) {
  // Indexed by the enum's numeric value, so the order here has to match the declaration of
  // GpuFactor.
  constexpr GLenum kFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
  return kFactors[static_cast<int>(factor)];
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetColorWrite(bool on) { glColorMask(on, on, on, on); }

// glScissor rejects a negative size and would keep the previous box. Raising it to 0 gives a box
// that lets no pixel through: a width of -5 becomes 0.
void SetScissor(const GpuRect& rect) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(rect.x, rect.y, std::max(rect.width, 0), std::max(rect.height, 0));
}

void ApplyBlend(const GpuBlend& blend) {
  Switch(GL_BLEND, blend.enabled);
  if (!blend.enabled) return;
  glBlendFuncSeparate(ToGl(blend.srcColor), ToGl(blend.dstColor), ToGl(blend.srcAlpha), ToGl(blend.dstAlpha));
  glBlendEquation(blend.reverseSubtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
}

void ApplyDepth(const GpuPipeline& pipeline) {
  // With the test disabled nothing is written either, so a write alone tests with "always".
  Switch(GL_DEPTH_TEST, pipeline.depthTest || pipeline.depthWrite);
  // GL_LEQUAL also passes a fragment at the stored depth, so a later draw at the same depth covers
  // an earlier one.
  glDepthFunc(pipeline.depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(pipeline.depthWrite);
}

// A scissor clip and a draw area together give their overlap, and either alone is used as it is. A
// stencil clip is tested by the stencil and still keeps to the draw area.
void ApplyClip(GpuStencilWrite write, const GpuClip& clip, const std::optional<GpuRect>& drawArea) {
  const bool scissored = clip.kind == GpuClip::Kind::Scissor;
  if (scissored || drawArea) {
    SetScissor(scissored && drawArea ? clip.scissor.Intersection(*drawArea) : scissored ? clip.scissor : *drawArea);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }

  const bool writes = write != GpuStencilWrite::None;
  Switch(GL_STENCIL_TEST, writes || clip.kind == GpuClip::Kind::Stencil);
  // A write stores the reference, 1 for One and 0 for any other write, wherever the depth test
  // also passes, and ignores what the stencil held. Without a write the reference is 0, so a
  // stencil clip passes only pixels whose value is not 0.
  glStencilFunc(writes ? GL_ALWAYS : GL_NOTEQUAL, write == GpuStencilWrite::One, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

float Unit(uint8_t channel) { return static_cast<float>(channel) / 255; }

// The main thread may run this many frames ahead of the drawing. A driver that draws on threads of its own (the
// software renderer) queues each frame's work, triangles sorted into tiles, until those threads get to it; a frame
// that is cheap on the main thread, as over a still picture, would otherwise queue far faster than it is drawn.
constexpr size_t kFramesAhead = 2;
// A frame that is not drawn in this time is taken as lost, not waited for any longer.
constexpr GLuint64 kFrameWaitNanos = 2'000'000'000;

class GlGpu final : public Gpu {
 public:
  // Needs a current context, and throws if that is missing or too old, or if the first program or
  // texture cannot be made.
  GlGpu() {
    GLint major = 0;
    // Without a current context glGetString returns null, and a version before 3.0 does not know
    // GL_MAJOR_VERSION; either way `major` stays 0 and is refused.
    if (glGetString(GL_VERSION)) glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) throw std::runtime_error("OpenGL ES 3.0 is not available");
    GLint maxRenderbuffer = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    // A target may need a depth renderbuffer as large as its texture, so the smaller limit counts:
    // 16384 and 8192 give 8192.
    maxTextureSize_ = std::min(maxTextureSize_, maxRenderbuffer);

    glDisable(GL_DITHER);
    // Rows of indices a byte a texel are as long as the picture is wide; rows of colours stay aligned either way.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    ProgramFor({});  // A driver that cannot compile our shaders is refused now, not at the first draw.
    CreateSamplers();
    stream_ = std::make_unique<GlMesh>(releasedMeshes_);
    // Draw binds this where a state names no texture; white times the tint is the tint itself.
    white_ = CreateTexture(1, 1, std::span(&kGpuWhite, 1));
  }

  ~GlGpu() override {
    for (const GLsync fence : frameEnds_) glDeleteSync(fence);
    // Destroying these only adds their names to the lists, so it has to happen before
    // CollectReleased(). Left to the member destructors, they would arrive after the last
    // deletion.
    stream_ = nullptr;
    white_ = nullptr;
    CollectReleased();
    glDeleteSamplers(4, samplers_.data());
    for (const auto& [key, program] : programs_) glDeleteProgram(program.name);
  }

  int MaxTextureSize() const override { return maxTextureSize_; }

 private:
  // Gives each pair its own slot from 0 to 3 as long as both enums count 0, 1: second filter with
  // second wrap is 1 * 2 + 1 = 3.
  static size_t SamplerIndex(GpuFilter filter, GpuWrap wrap) {
    return static_cast<size_t>(filter) * 2 + static_cast<size_t>(wrap);
  }

  // A bound sampler object overrides the texture's own filter and wrap, so one texture can be
  // drawn in different ways without being changed.
  void CreateSamplers() {
    glGenSamplers(4, samplers_.data());
    for (const GpuFilter filter : {GpuFilter::Nearest, GpuFilter::Linear}) {
      for (const GpuWrap wrap : {GpuWrap::Clamp, GpuWrap::Repeat}) {
        const GLuint sampler = samplers_[SamplerIndex(filter, wrap)];
        for (const GLenum use : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
          glSamplerParameteri(sampler, use, filter == GpuFilter::Linear ? GL_LINEAR : GL_NEAREST);
        }
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
          glSamplerParameteri(sampler, axis, wrap == GpuWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
      }
    }
  }

  std::shared_ptr<GpuTexture> MakeTexture(int width, int height, GpuTextureKind kind, GpuTexelFormat format,
                                          std::span<const GpuColor> pixels, bool unfilled) override {
    auto texture = std::make_shared<GlTexture>(width, height, kind, releasedTextures_);
    // Takes away an error left by an earlier call, so that the check below speaks of this
    // allocation.
    glGetError();
    glGenTextures(1, &texture->names.texture);
    glBindTexture(GL_TEXTURE_2D, texture->names.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, ToGl(format), width, height);
    // The names are already stored in the texture object, so when this throws, its destructor
    // still hands them over for deletion.
    if (glGetError() == GL_OUT_OF_MEMORY) throw std::runtime_error("The GPU is out of memory");

    if (texture->IsTarget()) {
      AttachFramebuffer(*texture);
    } else if (!unfilled) {
      // New storage has undefined contents, so a picture given no pixels is filled with default
      // colours. `blank` stays empty when there are pixels to upload.
      const std::vector<GpuColor> blank(pixels.empty() ? static_cast<size_t>(width) * height : 0);
      WriteTexture(*texture, {0, 0, width, height}, pixels.empty() ? blank : pixels);
    }
    return texture;
  }

  // Uploads the palette but only reserves storage for the indices, which WriteIndices fills.
  std::shared_ptr<GpuTexture> MakeIndexedTexture(int width, int height, std::span<const GpuColor> palette) override {
    auto texture = std::make_shared<GlTexture>(width, height, GpuTextureKind::Picture, releasedTextures_);
    const bool twoBytes = GpuIndexBytes(static_cast<int>(palette.size())) == 2;
    glGetError();
    glGenTextures(1, &texture->names.texture);
    glBindTexture(GL_TEXTURE_2D, texture->names.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, twoBytes ? GL_RG8UI : GL_R8UI, width, height);

    // The palette must not be empty, as its width is the divisor below, and beyond one row it must
    // fill whole rows. With rows of 256, 16 colours make a 16 by 1 texture and 1024 make 256 by 4.
    const int paletteWidth = std::min<int>(static_cast<int>(palette.size()), kGpuOneBytePaletteColors);
    const int paletteRows = static_cast<int>(palette.size()) / paletteWidth;
    glGenTextures(1, &texture->names.palette);
    glBindTexture(GL_TEXTURE_2D, texture->names.palette);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, paletteWidth, paletteRows);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, paletteWidth, paletteRows, GL_RGBA, GL_UNSIGNED_BYTE, palette.data());
    if (glGetError() == GL_OUT_OF_MEMORY) throw std::runtime_error("The GPU is out of memory");
    return texture;
  }

  void WriteIndices(GpuTexture& texture, const GpuRect& area, std::span<const uint8_t> indices) override {
    glBindTexture(GL_TEXTURE_2D, static_cast<GlTexture&>(texture).names.texture);
    // Integer formats hand the bytes to the shader unscaled. Index 300, stored low byte first as
    // 44 and 1, names column 44 of palette row 1.
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height,
                    texture.IndexBytes() == 2 ? GL_RG_INTEGER : GL_RED_INTEGER, GL_UNSIGNED_BYTE, indices.data());
  }

  // Makes the texture drawable and wipes it, since its storage starts undefined. The wipes act on
  // the bound framebuffer, so they must come before BindTarget().
  void AttachFramebuffer(GlTexture& texture) {
    TextureNames& names = texture.names;
    glGenFramebuffers(1, &names.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, names.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, names.texture, 0);
    if (texture.HasDepthStencil()) {
      glGenRenderbuffers(1, &names.depthStencil);
      glBindRenderbuffer(GL_RENDERBUFFER, names.depthStencil);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, names.depthStencil);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
      WipeColor({});
      WipeStencil();
      WipeDepth({0, 0, texture.Width(), texture.Height()});
    }
    // Brings back the device's current target, before the throw as well, so a failure does not
    // leave the unfinished framebuffer bound.
    BindTarget();
    if (!complete) throw std::runtime_error("The GPU cannot make the render target");
  }

  // Eight bits a channel into either format: the driver rounds them to the texture's own, to the nearest level.
  void WriteTexture(GpuTexture& texture, const GpuRect& area, std::span<const GpuColor> pixels) override {
    glBindTexture(GL_TEXTURE_2D, static_cast<GlTexture&>(texture).names.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
  }

  std::unique_ptr<GpuMesh> MakeMesh() override { return std::make_unique<GlMesh>(releasedMeshes_); }

  void WriteMesh(GpuMesh& mesh, std::span<const GpuVertex> vertices, std::span<const uint32_t> indices) override {
    static_cast<GlMesh&>(mesh).Write(vertices, indices, GL_DYNAMIC_DRAW);
  }

  // Framebuffer 0 is the context's own, used when no target is set. OpenGL does not change the
  // viewport along with the framebuffer, so it is set here too.
  void BindTarget() override {
    glBindFramebuffer(GL_FRAMEBUFFER, Target() ? static_cast<GlTexture&>(*Target()).names.framebuffer : 0);
    glViewport(0, 0, TargetWidth(), TargetHeight());
  }

  // glClear obeys the scissor and the colour mask, either of which the last draw may have
  // narrowed.
  void WipeColor(GpuColor color) override {
    glDisable(GL_SCISSOR_TEST);
    SetColorWrite(true);
    glClearColor(Unit(color.r), Unit(color.g), Unit(color.b), Unit(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // Clears to 1, OpenGL's initial value, which nothing here changes. That is the far end, so
  // whatever is drawn next passes GL_LEQUAL. The depth mask must be on, or glClear would leave the
  // buffer alone.
  void WipeDepth(const GpuRect& area) override {
    SetScissor(area);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  // The clear value and stencil mask keep their initial state, so the whole buffer becomes 0,
  // which a stencil clip rejects.
  void WipeStencil() override {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
  }

  // Reads the framebuffer bound at the time, waiting until its drawing is done. Texels of four
  // bytes meet the default pack alignment of 4, so rows arrive without gaps.
  void Read(const GpuRect& area, std::span<GpuColor> pixels) override {
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }

  // The data is copied into the shared mesh, replacing the previous batch, so the spans need to
  // live only for this call.
  void Submit(const Pass& pass, std::span<const GpuVertex> vertices, std::span<const uint32_t> indices) override {
    stream_->Write(vertices, indices, GL_STREAM_DRAW);
    Draw(pass, *stream_, static_cast<int>(indices.size()), kGpuIdentity);
  }

  void Submit(const Pass& pass, const GpuMesh& mesh, const GpuMatrix& matrix) override {
    Draw(pass, static_cast<const GlMesh&>(mesh), mesh.IndexCount(), matrix);
  }

  void Draw(const Pass& pass, const GlMesh& mesh, int indexCount, const GpuMatrix& matrix) {
    const GpuPipeline& pipeline = pass.state.pipeline;
    const auto& texture = static_cast<const GlTexture&>(pass.state.texture ? *pass.state.texture : *white_);
    glBindTexture(GL_TEXTURE_2D, texture.names.texture);
    // An integer texture is complete only with nearest filtering, so for an indexed one
    // pass.filter has to be Nearest.
    glBindSampler(0, samplers_[SamplerIndex(pass.filter, pass.wrap)]);
    if (texture.IsIndexed()) {
      glActiveTexture(GL_TEXTURE0 + kPaletteUnit);
      glBindTexture(GL_TEXTURE_2D, texture.names.palette);
      glBindSampler(kPaletteUnit, samplers_[SamplerIndex(GpuFilter::Nearest, GpuWrap::Clamp)]);
      // The other texture binds in this class, uploads included, count on unit 0 being active.
      glActiveTexture(GL_TEXTURE0);
    }

    const Program& program = ProgramFor(pipeline, texture.IsIndexed());
    const GpuColor mix = pass.state.mix;
    glUseProgram(program.name);
    glUniformMatrix4fv(program.transform, 1, GL_FALSE, matrix.data());
    // The vertex shader divides positions by this: on a target 800 wide, x = 200 becomes 0.25 and
    // then -0.5 in clip space.
    glUniform3f(program.extent, static_cast<float>(TargetWidth()), static_cast<float>(TargetHeight()), kGpuDepthRange);
    glUniform4f(program.mixColor, Unit(mix.r), Unit(mix.g), Unit(mix.b), Unit(mix.a));
    // Turns an offset in texels into texture coordinates: 0.5 on a texture 200 wide is 0.0025.
    glUniform2f(program.tap, pass.tapOffset / static_cast<float>(texture.Width()),
                pass.tapOffset / static_cast<float>(texture.Height()));

    ApplyBlend(pipeline.blend);
    SetColorWrite(pipeline.colorWrite);
    ApplyDepth(pipeline);
    ApplyClip(pipeline.stencilWrite, pass.clip, pass.drawArea);

    glBindVertexArray(mesh.names.layout);
    // With an index buffer in the vertex array, the null pointer means an offset of 0 into it.
    glDrawElements(pass.lines ? GL_LINES : GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
  }

  // The returned reference stays valid as programs are added, because std::map does not move its
  // entries. If linking throws, nothing is stored for the key.
  const Program& ProgramFor(const GpuPipeline& pipeline, bool indexed = false) {
    const ProgramKey key(pipeline.shading, pipeline.alphaTest, indexed);
    const auto found = programs_.find(key);
    if (found != programs_.end()) return found->second;
    return programs_.emplace(key, LinkProgram(key)).first->second;
  }

  void CollectReleased() override {
    releasedTextures_->DeleteAll();
    releasedMeshes_->DeleteAll();
  }

  // Marks the end of a frame with a fence and holds the main thread back while too many are
  // pending: after the third frame's fence is added, it waits for the first frame.
  void PaceFrames() override {
    if (const GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) frameEnds_.push_back(fence);
    while (frameEnds_.size() > kFramesAhead) {
      // The flush sends off commands still held back, without which the fence might not be reached
      // during the wait. The result is not looked at, since the fence is dropped in any case.
      glClientWaitSync(frameEnds_.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNanos);
      glDeleteSync(frameEnds_.front());
      frameEnds_.pop_front();
    }
  }

  std::shared_ptr<Released<TextureNames>> releasedTextures_ = std::make_shared<Released<TextureNames>>();
  std::shared_ptr<Released<MeshNames>> releasedMeshes_ = std::make_shared<Released<MeshNames>>();
  GLint maxTextureSize_ = 0;
  std::array<GLuint, 4> samplers_{};
  std::map<ProgramKey, Program> programs_;
  std::unique_ptr<GlMesh> stream_;
  std::shared_ptr<GpuTexture> white_;
  // One for each frame that may not have been drawn yet, oldest first.
  std::deque<GLsync> frameEnds_;
};

}  // namespace

// The context must already be current on the calling thread; the constructor's exceptions pass
// through to the caller.
std::unique_ptr<Gpu> Gpu::CreateOpenGl() { return std::make_unique<GlGpu>(); }

}  // namespace velmo

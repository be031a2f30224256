/*
 * Runs the dialog program from the main thread and turns its output into answers. For kinds other
 * than "web" it reads the output to the end, calls onClosed and then decodes. A "web" process is
 * entered in the running list and watched by a thread instead. That list has no lock, because it
 * is used on the main thread only.
 */
#include "framework/services/DesktopDialog.h"

#include "framework/app/IApplication.h"
#include "framework/base/JThread.h"
#include "framework/base/URLDecoder.h"
#include "platform/Encoding.h"
#include "platform/Process.h"

namespace velmo {
namespace {

constexpr char kProgram[] = "./DesktopDialogs";
// The editor's tool bar lies above the game.
constexpr int kToolBarHeight = 80;
constexpr int kWatchMillis = 100;

List<std::shared_ptr<Process>> running;

std::vector<std::string> CommandLine(const Array<String>& args) {
  const PixelSize view = Window::Current().WindowSize();
  // The first argument is the place: a window of 1280 by 720 gives "640,440", where 440 is 720 / 2
  // + 80.
  std::vector<std::string> line{kProgram, Concat(view.width / 2, u',', view.height / 2 + kToolBarHeight).ToUtf8()};
  for (const String& arg : args) {
    if (!arg.IsNull()) line.push_back(arg.ToUtf8());
  }
  return line;
}

// A single NUL character stands for null, which keeps it apart from an empty answer.
bool MeansNull(const String& text) { return text.Length() == 1 && text[0] == 0; }

String ReadAnswer(String part) {
  while (part.StartsWith(u"\"")) part = part.Substring(1);
  while (part.EndsWith(u"\"")) part = part.Substring(0, part.Length() - 1);
  // Only percent signs escape here: a plus is a plus.
  return MeansNull(part) ? nullptr : URLDecoder::Decode(part.Replace(u"+", u"%2B"));
}

Array<String> ReadAnswers(const std::vector<uint8_t>& output) {
  const String text(Encoding::Decode(output, "Shift_JIS").value_or(u""));
  if (text.IsEmpty() || MeansNull(text)) return nullptr;
  // Splitting comes before decoding, so a space inside an answer has to arrive as %20.
  const Array<String> answers = text.Split(u' ');
  for (String& answer : answers) answer = ReadAnswer(answer);
  return answers;
}

void LeaveRunning(const std::shared_ptr<Process>& process, DesktopDialog::OnClosed onClosed) {
  // The list keeps the process for LastProcess and EndProcesses. The watcher holds its own share,
  // so it can still poll after the list has let go.
  running.Add(process);
  if (!onClosed) return;
  New<JThread>([process, onClosed = std::move(onClosed)] {
    while (process->IsRunning()) JThread::Sleep(kWatchMillis);
    IApplication::RunOnUiThread(onClosed, false);
  })->Start();
}

}  // namespace

Array<String> DesktopDialog::ShowDesktopDialog(OnClosed onClosed, const Array<String>& args) {
  if (!Config::ENGINE_EDITOR) return nullptr;
  return IApplication::RunOnUiThread([&]() -> Array<String> {
    const std::shared_ptr<Process> process = Process::Start(CommandLine(args));
    if (!process) return nullptr;
    if (args[0] == u"web") {
      LeaveRunning(process, std::move(onClosed));
      return nullptr;
    }
    const std::vector<uint8_t> output = process->ReadToEnd();
    if (onClosed) onClosed();
    return ReadAnswers(output);
  });
}

std::shared_ptr<Process> DesktopDialog::LastProcess() {
  return !running.IsEmpty() && running.Last()->IsRunning() ? running.Last() : nullptr;
}

void DesktopDialog::EndProcesses() {
  while (!running.IsEmpty()) running.TakeLast()->Kill();
}

}  // namespace velmo

/*
 * Keeps a recording's output stream and turns any write error into a lasting flag, which opening
 * checks after the start line and ending reports at the close.
 */
#include "app/SessionRecorder.h"

namespace fz {

std::unique_ptr<SessionRecorder> SessionRecorder::Open(const std::string& file, const SessionStart& start,
                                                       std::string* error) {
  auto r = std::make_unique<SessionRecorder>();
  r->file_ = file;
  r->out_.open(file, std::ios::binary | std::ios::trunc);
  if (!r->out_) {
    if (error) *error = "cannot write the recording " + file;
    return nullptr;
  }
  r->Write(SessionRecording::StartLine(start));
  if (r->failed_) {
    if (error) *error = "cannot write the recording " + file;
    return nullptr;
  }
  return r;
}

void SessionRecorder::Write(const nlohmann::json& line) {
  if (ended_) return;
  out_ << line.dump() << "\n";
  out_.flush();
  if (!out_) failed_ = true;
}

bool SessionRecorder::End(long long frame, const std::string& hash) {
  Write(SessionRecording::EndLine(frame, hash));
  ended_ = true;
  out_.close();
  // Closing flushes and can itself fail, hence the second test. A repeated End returns false,
  // since closing a closed file sets the fail state.
  return !failed_ && !out_.fail();
}

}  // namespace fz

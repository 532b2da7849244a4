// Where there are no pseudo-terminals (Windows), the software panel cannot
// sit behind a serial device: Open fails and says why, so the demo reports
// that its panel did not start and the rest of the tool works on.
#include "sim/pty_host.h"
#include "text/core_text.h"

std::unique_ptr<PtyHost> PtyHost::Open(VirtualPanel&, const std::filesystem::path&, int, std::string* error)
{
    if (error) *error = CoreText("SoftwarePanel", "a central em software precisa de um pseudoterminal, que este sistema não tem");
    return nullptr;
}

PtyHost::~PtyHost() = default;
size_t PtyHost::Pump() { return 0; }
void PtyHost::Tick() {}
void PtyHost::Vanish() {}
void PtyHost::SetTrace(TraceSink) {}
void PtyHost::Send(const std::vector<uint8_t>&) {}
void PtyHost::Housekeep() {}

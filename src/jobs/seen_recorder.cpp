#include "jobs/seen_recorder.h"

#include "core/panel/model_capabilities.h"
#include "library/panel_library.h"
#include "session/clock.h"

namespace {

constexpr qint64 kRecordEverySeconds = 60;

}  // namespace

bool SightingIsCurrent(const PanelSighting& held, const Identification& panel, const QDateTime& now)
{
    const bool same = held.panel.model == panel.model && held.panel.version == panel.version;
    const qint64 since = held.at.secsTo(now);
    return same && held.at.isValid() && since >= 0 && since < kRecordEverySeconds;
}

bool SeenRecorder::Record(const Identification& panel)
{
    if (!IsSupportedPanelModel(panel.model)) return false;
    const QDateTime now = clock_.Now();
    auto last = written_.find(panel.serial);
    if (last == written_.end()) {
        // Nothing asked for yet by this program (the command-line tool starts
        // anew for each command): the library's own last record of the panel
        // counts, read and not written. A library that cannot be read is
        // written to as before, and says why there.
        const auto stored = library_.LastSighting(panel.serial);
        if (stored.Ok() && stored.value->has_value()) {
            last = written_.emplace(panel.serial, Sighting{**stored.value, true}).first;
        }
    }
    if (last != written_.end() && SightingIsCurrent(last->second.seen, panel, now)) return false;
    // A library that fails is asked again a minute later, not every second.
    Sighting& asked = written_[panel.serial];
    asked = {{panel, now}, false};
    asked.held = library_.RecordSeen(panel, now).Ok();
    return asked.held;
}

std::vector<PanelSighting> SeenRecorder::Held() const
{
    std::vector<PanelSighting> held;
    for (const auto& [serial, sighting] : written_) {
        if (sighting.held) held.push_back(sighting.seen);
    }
    return held;
}

#pragma once
// "Panel seen" records, the same for the window and the command-line tool.
// A connected panel answers its identification every second, and each
// record is a write to the library (a server's, for a team): a panel is
// written down when it is new or changed (model, version), and otherwise
// at most once a minute per serial, counting from the library's own record
// of it (so also across runs of the command-line tool). Panels of a model
// the tool does not configure are not recorded.

#include <QDateTime>
#include <map>
#include <vector>

#include "core/panel/device_identity.h"
#include "library/panel_library.h"

class Clock;

// A panel as a library holds it seen, and when.
using PanelSighting = PanelLibrary::SightingRecord;

// Whether a panel identified now needs no new record: the one held is of the
// same model and version and less than a minute old. A clock set back counts
// as time passed.
bool SightingIsCurrent(const PanelSighting& held, const Identification& panel, const QDateTime& now);

class SeenRecorder {
public:
    SeenRecorder(PanelLibrary& library, const Clock& clock) : library_(library), clock_(clock) {}

    // True when the library wrote the sighting down now.
    bool Record(const Identification& panel);
    // The sightings the library is known to hold: read from it, or written
    // to it by this recorder (one that failed is not among them).
    std::vector<PanelSighting> Held() const;

private:
    struct Sighting {
        PanelSighting seen;
        bool held;  // in the library, not only asked for
    };
    PanelLibrary& library_;
    const Clock& clock_;
    std::map<quint32, Sighting> written_;  // by serial: the last one asked for
};

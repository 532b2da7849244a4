#pragma once
// The panels a library file holds as seen within the minute, noted between
// runs of the command-line tool. Each command starts anew, so the seen
// recorder's once-a-minute rule would otherwise cost every identification
// the library opened and read. The note lives in the user's private runtime
// folder, one per library file, beside the file's size and time as they
// were once it was closed: a later command trusts it only while the file is
// still so and has no pending log (so nothing was written to the library
// since) and opens the library as before otherwise. It is a memory, not a
// store: one that is missing, damaged or stale only costs the library read.
// Only SQLite libraries are noted; a team's server is always asked.

#include <QString>
#include <filesystem>
#include <vector>

#include "jobs/seen_recorder.h"

class SightingNote {
public:
    // folder empty: nothing is noted or read.
    SightingNote(std::filesystem::path folder, const QString& libraryFile);

    // The sightings noted for the library file as it is now; none when there
    // is no note, it is damaged, or the file changed since.
    std::vector<PanelSighting> Read() const;
    // Notes the sightings less than a minute old at now for the library file
    // as it is now (closed). Nothing is said of a note that cannot be kept:
    // the next command reads the library.
    void Write(const std::vector<PanelSighting>& sightings, const QDateTime& now) const;

    // The note's file (for the tests).
    std::filesystem::path File() const { return note_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path library_;
    std::filesystem::path note_;  // empty when nothing is noted
};

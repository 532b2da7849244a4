// Why a snapshot was kept: the code stored and given to scripts, and the
// words shown for it (declared with the library, in panel_library.h).

#include <QCoreApplication>

#include "library/panel_library.h"

// Each listed reason has its own fixed code; Unknown, and any value outside the listed cases,
// falls through to "unknown". SnapshotReasonOf reads these same codes back.
QString SnapshotReasonCode(SnapshotReason reason)
{
    switch (reason) {
    case SnapshotReason::Manual: return QStringLiteral("manual");
    case SnapshotReason::BeforeRestore: return QStringLiteral("before restore");
    case SnapshotReason::BeforeFirmwareUpdate: return QStringLiteral("before firmware update");
    case SnapshotReason::Imported: return QStringLiteral("imported");
    case SnapshotReason::Unknown: break;
    }
    return QStringLiteral("unknown");
}

// The shown words go through translation under the context "SnapshotReason", apart from the stored
// codes. Unknown, and any unlisted value, gives the translated unknown word.
QString SnapshotReasonShown(SnapshotReason reason)
{
    switch (reason) {
    case SnapshotReason::Manual: return QCoreApplication::translate("SnapshotReason", "manual");
    case SnapshotReason::BeforeRestore: return QCoreApplication::translate("SnapshotReason", "antes de restaurar");
    case SnapshotReason::BeforeFirmwareUpdate:
        return QCoreApplication::translate("SnapshotReason", "antes de atualizar o firmware");
    case SnapshotReason::Imported: return QCoreApplication::translate("SnapshotReason", "importado");
    case SnapshotReason::Unknown: break;
    }
    return QCoreApplication::translate("SnapshotReason", "desconhecido");
}

// Compares against each listed reason's code exactly, with case and spaces included. Unknown is
// not in the list, so "unknown", empty text and any other text all give Unknown.
SnapshotReason SnapshotReasonOf(const QString& text)
{
    for (SnapshotReason reason : {SnapshotReason::Manual, SnapshotReason::BeforeRestore,
                                  SnapshotReason::BeforeFirmwareUpdate, SnapshotReason::Imported}) {
        if (text == SnapshotReasonCode(reason)) return reason;
    }
    return SnapshotReason::Unknown;
}

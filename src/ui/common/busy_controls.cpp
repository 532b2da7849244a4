/*
 * Ties each control's enabled state to the panel lease: set once from the current busy state, then
 * followed on every change.
 */
#include "ui/common/busy_controls.h"

#include <QWidget>

#include "session/panel_session.h"

void DisableWhileJobRuns(PanelSession& session, const QList<QWidget*>& controls)
{
    PanelLease& lease = session.Lease();
    for (QWidget* control : controls) {
        control->setEnabled(!lease.Busy());
        QObject::connect(&lease, &PanelLease::BusyChanged, control, [control](bool busy) { control->setEnabled(!busy); });
    }
}

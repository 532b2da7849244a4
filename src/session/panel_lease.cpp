/*
 * Take and Release move the lease's single holder pointer, and BusyChanged is raised only when it
 * changes between empty and held.
 */
#include "session/panel_lease.h"

PanelStart PanelLease::Hold::Take()
{
    if (!lease_) return PanelStart::Busy;
    if (lease_->hold_ == this) return PanelStart::Started;
    if (lease_->hold_) return PanelStart::Busy;
    lease_->hold_ = this;
    emit lease_->BusyChanged(true);
    return PanelStart::Started;
}

void PanelLease::Hold::Release()
{
    if (!Held()) return;
    lease_->hold_ = nullptr;
    emit lease_->BusyChanged(false);
}

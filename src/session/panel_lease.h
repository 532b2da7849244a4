#pragma once
// Who talks to the panel. One holder at a time: a job (a save, a restore,
// what is kept before an update), the enrolment of a sensor or a firmware
// update takes the session's lease for its run and gives it back at its
// end, whatever the end. The status polling asks for nothing while another
// holds it, and every window disables what would talk to the panel while
// it is busy. A start refused because the panel is leased is a typed Busy.

#include <QObject>
#include <QPointer>

// How asking to start something that talks to the panel went.
enum class PanelStart {
    Started,
    Busy,  // another holds the panel's lease: nothing was started
};

class PanelLease : public QObject {
    Q_OBJECT
public:
    enum class Holder { None, Job, Enrolment, FirmwareUpdate };

    // A holder's claim on the lease, kept by the holder for its life: taken
    // for a run, released at its end, and released when the holder goes.
    class Hold {
    public:
        Hold(PanelLease& lease, Holder who) : lease_(&lease), who_(who) {}
        ~Hold() { Release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        // Started when this holds it already; Busy while another does.
        PanelStart Take();
        // Nothing happens when this does not hold it.
        void Release();
        bool Held() const { return lease_ && lease_->hold_ == this; }
        Holder Who() const { return who_; }

    private:
        QPointer<PanelLease> lease_;  // the session's; gone with it
        Holder who_;
    };

    explicit PanelLease(QObject* parent = nullptr) : QObject(parent) {}

    bool Busy() const { return hold_ != nullptr; }
    Holder HeldBy() const { return hold_ ? hold_->Who() : Holder::None; }

signals:
    void BusyChanged(bool busy);

private:
    const Hold* hold_ = nullptr;
};

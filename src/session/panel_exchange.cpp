/*
 * Turns the session's signals into one answered request at a time. Start records what is awaited,
 * the ask and the callback, then Attempt sends and arms the per-attempt timer, and OnTimeout asks
 * again until the attempts run out. Each signal handler checks awaiting_ before it accepts an
 * answer, keeps the bytes in block_ or identity_ and calls Finish. Finish clears the state and
 * tells the callback either on a zero-delay timer or, when held, from FramesDispatched. The typed
 * requests read block_ or identity_ inside their callbacks, and the awaited forms wrap those
 * requests in a local event loop.
 */
#include "session/panel_exchange.h"

#include <QEventLoop>

#include "core/diagnostics/status_pages.h"
#include "core/rf/rf_sensor_record.h"
#include "session/panel_session.h"

PanelExchange::PanelExchange(PanelSession& session, Options options, QObject* parent)
    : QObject(parent), session_(session), options_(options)
{
    // Each attempt restarts the timer and Finish stops it, so at most one timeout is pending for
    // the request.
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, &PanelExchange::OnTimeout);
    // Any identification frame answers while one is awaited, even one raised by the supervision's
    // own request rather than by this exchange's ask.
    connect(&session_, &PanelSession::Identified, this, [this](const Identification& identity) {
        if (awaiting_ != Awaiting::Identification) return;
        identity_ = identity;
        Finish(Outcome::Done, true);
    });
    connect(&session_, &PanelSession::BlockRead, this, [this](const std::vector<std::uint8_t>& block) {
        // Only a block whose first byte is the id asked for answers; another block read meanwhile
        // is ignored and the timer keeps running.
        if (awaiting_ != Awaiting::Block || block.front() != blockId_) return;
        block_ = block;
        Finish(Outcome::Done, true);
    });
    connect(&session_, &PanelSession::RfRecordReceived, this, [this](const std::vector<std::uint8_t>& record) {
        // A record of any other length is no answer: the request is asked again.
        if (awaiting_ != Awaiting::RfRecord || record.size() != kRfRecordLength) return;
        block_ = record;
        Finish(Outcome::Done, true);
    });
    connect(&session_, &PanelSession::StatusPageReceived, this, [this](const std::vector<std::uint8_t>& page) {
        // The first byte must be the page code and the length must equal StatusPageLength for that
        // code; anything else is ignored, so the timeout may ask again.
        if (awaiting_ != Awaiting::StatusPage || page.empty() || page.front() != blockId_) return;
        if (StatusPageLength(blockId_) != page.size()) return;
        block_ = page;
        Finish(Outcome::Done, true);
    });
    // A refusal ends only a block or RF record read; an identification or status page request
    // ignores it and keeps waiting.
    connect(&session_, &PanelSession::ReadRefused, this, [this] {
        if (awaiting_ == Awaiting::Block || awaiting_ == Awaiting::RfRecord) Finish(Outcome::Refused, true);
    });
    connect(&session_, &PanelSession::WriteAccepted, this, [this] {
        if (awaiting_ == Awaiting::WriteResult) Finish(Outcome::Done, true);
    });
    connect(&session_, &PanelSession::WriteRefused, this, [this] {
        if (awaiting_ == Awaiting::WriteResult) Finish(Outcome::Refused, true);
    });
    connect(&session_, &PanelSession::PortFailed, this, &PanelExchange::EndOnPortLoss);
    connect(&session_, &PanelSession::PortClosed, this, &PanelExchange::EndOnPortLoss);
    // The held answer runs once every frame of this read has been raised; exchange empties held_
    // before the call, so a callback that starts a new request can hold a new answer.
    connect(&session_, &PanelSession::FramesDispatched, this, [this] {
        if (held_) std::exchange(held_, {})();
    });
}

void PanelExchange::EndOnPortLoss()
{
    // A failed read raises PortFailed without FramesDispatched, so a held answer would otherwise
    // never run; it goes to the next turn, and Finish then ends whatever is still awaited.
    if (held_) QTimer::singleShot(0, this, std::exchange(held_, {}));
    Finish(Outcome::NoAnswer);
}

void PanelExchange::Start(Awaiting what, std::function<void()> ask, std::function<void(Outcome)> done,
                          bool alreadySent)
{
    // One request at a time: a second while one is outstanding is a caller's fault.
    Q_ASSERT(awaiting_ == Awaiting::Nothing);
    // The state is set before the port check so that Finish has a callback to tell: on a closed
    // port the caller gets NoAnswer on a later turn, never from inside Start.
    awaiting_ = what;
    ask_ = std::move(ask);
    done_ = std::move(done);
    attempt_ = 0;
    if (!session_.IsPortOpen()) {
        Finish(Outcome::NoAnswer);
        return;
    }
    // The request already went out, so only the timer is armed; with attempts 3, a timeout then
    // asks twice more, the same three sends as when Attempt asks first.
    if (alreadySent) {
        timeout_.start(options_.answerTimeoutMs);
        return;
    }
    Attempt();
}

void PanelExchange::Attempt()
{
    // Asking can end the request at once: a failed write raises PortFailed, whose EndOnPortLoss
    // calls Finish, and the timer must then stay stopped.
    const Awaiting asked = awaiting_;
    ask_();
    // The answer may already have been handled while asking.
    if (awaiting_ == asked) timeout_.start(options_.answerTimeoutMs);
}

void PanelExchange::OnTimeout()
{
    // Nothing is awaited once Finish has run; a late timeout then does nothing.
    if (awaiting_ == Awaiting::Nothing) return;
    // With attempts 3: the first timeout makes attempt_ 1 and asks again, the second makes it 2
    // and asks again, the third makes it 3 and ends with NoAnswer. A closed port ends at once.
    if (++attempt_ < options_.attempts && session_.IsPortOpen()) {
        Attempt();
        return;
    }
    Finish(Outcome::NoAnswer);
}

void PanelExchange::Finish(Outcome outcome, bool fromFrame)
{
    // Only the first ending counts; later signals, timeouts or port losses for the same request
    // are ignored.
    if (awaiting_ == Awaiting::Nothing) return;
    awaiting_ = Awaiting::Nothing;
    timeout_.stop();
    // done_ is moved out before it runs, so a callback that starts another request sets a new
    // done_ that this one cannot overwrite.
    auto tell = [done = std::exchange(done_, {}), outcome] { done(outcome); };
    // Either way a caller that asks again from its callback never nests
    // inside this answer, and no frame read with it answers the next request.
    if (fromFrame && options_.answerInReadingTurn) {
        // Told from the FramesDispatched handler at the end of the session's reading turn.
        held_ = std::move(tell);
        return;
    }
    QTimer::singleShot(0, this, std::move(tell));
}

void PanelExchange::Identify(std::function<void(std::optional<Identification>)> done, bool sentOnOpen)
{
    Start(
        Awaiting::Identification, [this] { session_.Identify(); },
        [this, done = std::move(done)](Outcome outcome) {
            // identity_ holds the identification that ended the request; it is read only when the
            // outcome is Done.
            done(outcome == Outcome::Done ? std::optional(identity_) : std::nullopt);
        },
        sentOnOpen);
}

void PanelExchange::ReadBlock(std::uint8_t id, std::function<void(Read)> done)
{
    // The id is set before Start so the BlockRead handler can match it, and block_ is cleared so a
    // refused or unanswered read hands back no bytes.
    blockId_ = id;
    block_.clear();
    Start(Awaiting::Block, [this, id] { session_.ReadBlock(id); },
          [this, done = std::move(done)](Outcome outcome) {
              done({outcome, outcome == Outcome::Done ? block_ : std::vector<std::uint8_t>{}});
          });
}

void PanelExchange::ReadRfRecord(int slot, std::function<void(Read)> done)
{
    // No slot is kept: any record of kRfRecordLength answers, whichever slot it came from.
    block_.clear();
    Start(Awaiting::RfRecord, [this, slot] { session_.ReadRfRecord(slot); },
          [this, done = std::move(done)](Outcome outcome) {
              done({outcome, outcome == Outcome::Done ? block_ : std::vector<std::uint8_t>{}});
          });
}

void PanelExchange::WriteBlock(const std::vector<std::uint8_t>& block, std::function<void(Outcome)> done)
{
    // The block is captured by value, so every retry sends the same bytes even when the caller's
    // vector is gone.
    Start(Awaiting::WriteResult, [this, block] { session_.WriteBlock(block); }, std::move(done));
}

void PanelExchange::ReadStatusPage(std::uint8_t page, std::function<void(Read)> done)
{
    // The page code goes in blockId_, which the StatusPageReceived handler compares with the
    // page's first byte.
    blockId_ = page;
    block_.clear();
    Start(Awaiting::StatusPage, [this, page] { session_.RequestStatusPage(page); },
          [this, done = std::move(done)](Outcome outcome) {
              done({outcome, outcome == Outcome::Done ? block_ : std::vector<std::uint8_t>{}});
          });
}

namespace {

// Runs an asynchronous request and waits in a local loop for its answer.
template <typename Answer, typename Request>
Answer Await(Request request)
{
    // exec runs every pending event, the session's reading and timers included, until the callback
    // quits the loop.
    QEventLoop loop;
    std::optional<Answer> answer;
    request([&](Answer value) {
        answer = std::move(value);
        loop.quit();
    });
    // The loop is entered only when the answer has not come already, since quit before exec would
    // not end a later exec.
    if (!answer) loop.exec();
    return std::move(*answer);
}

}  // namespace

// The generic done is wrapped into the std::function the asynchronous form takes; the request's
// arguments are captured by reference, which holds because Await returns only after the answer.
std::optional<Identification> PanelExchange::Identify(bool sentOnOpen)
{
    return Await<std::optional<Identification>>(
        [&](auto done) { Identify(std::function<void(std::optional<Identification>)>(done), sentOnOpen); });
}

PanelExchange::Read PanelExchange::ReadBlock(std::uint8_t id)
{
    return Await<Read>([&](auto done) { ReadBlock(id, std::function<void(Read)>(done)); });
}

PanelExchange::Read PanelExchange::ReadRfRecord(int slot)
{
    return Await<Read>([&](auto done) { ReadRfRecord(slot, std::function<void(Read)>(done)); });
}

PanelExchange::Outcome PanelExchange::WriteBlock(const std::vector<std::uint8_t>& block)
{
    return Await<Outcome>([&](auto done) { WriteBlock(block, std::function<void(Outcome)>(done)); });
}

PanelExchange::Read PanelExchange::ReadStatusPage(std::uint8_t page)
{
    return Await<Read>([&](auto done) { ReadStatusPage(page, std::function<void(Read)>(done)); });
}

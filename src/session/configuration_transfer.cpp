/*
 * Runs three chains of panel requests, each with one request in flight: reading blocks, reading RF
 * sensor slots, and writing a restore. A run's state lives in a struct held by shared_ptr. Each
 * answer callback captures that pointer, stores the answer, moves the cursor and calls the Next
 * function again, so the state outlives the call that began it. Before each request after the
 * first, step may stop the run. Every path ends by calling done with an outcome. The struct holds
 * the exchange by reference, so it must outlive the run.
 */
#include "session/configuration_transfer.h"

#include <memory>

#include "core/rf/rf_sensor_record.h"

namespace {

ReadOutcome::Result ReadResult(PanelExchange::Outcome outcome)
{
    // Every outcome other than Refused maps to NoAnswer.
    return outcome == PanelExchange::Outcome::Refused ? ReadOutcome::Result::Refused : ReadOutcome::Result::NoAnswer;
}

struct BlockRead {
    PanelExchange& exchange;
    std::vector<std::uint8_t> ids;
    TransferStep step;
    std::function<void(ReadOutcome, BlockMap)> done;
    BlockMap blocks;
    std::size_t next = 0;
};

void NextBlock(const std::shared_ptr<BlockRead>& read)
{
    // The count of blocks read so far, which is also what step is told.
    const int done = static_cast<int>(read->next);
    if (read->next == read->ids.size()) {
        // The last report carries the total; its answer is ignored, as nothing is left to stop.
        if (read->step) read->step(done);
        read->done({}, std::move(read->blocks));
        return;
    }
    const std::uint8_t id = read->ids[read->next];
    // Step is not asked before the first request. With ids {4, 7}, after 4 is read step(1) is
    // asked, and false ends as Stopped at block 7, keeping block 4.
    if (done > 0 && read->step && !read->step(done)) {
        read->done({ReadOutcome::Result::Stopped, id, 0}, std::move(read->blocks));
        return;
    }
    read->exchange.ReadBlock(id, [read, id](PanelExchange::Read answer) {
        if (answer.outcome != PanelExchange::Outcome::Done) {
            // A failure keeps the blocks already read and names the failed id.
            read->done({ReadResult(answer.outcome), id, 0}, std::move(read->blocks));
            return;
        }
        // A repeated id overwrites its earlier answer.
        read->blocks[id] = std::move(answer.block);
        ++read->next;
        NextBlock(read);
    });
}

struct RfRead {
    PanelExchange& exchange;
    TransferStep step;
    std::function<void(ReadOutcome, RfSensorTable)> done;
    RfSensorTable records;
    // Slots run from 1 to kRfSensorTableSize inclusive.
    int slot = 1;
};

void NextSlot(const std::shared_ptr<RfRead>& read)
{
    const int slot = read->slot;
    if (slot > kRfSensorTableSize) {
        if (read->step) read->step(kRfSensorTableSize);
        read->done({}, std::move(read->records));
        return;
    }
    if (slot > 1 && read->step && !read->step(slot - 1)) {
        // Unlike a block read, a stop or failure here hands done an empty table, discarding
        // records read so far.
        read->done({ReadOutcome::Result::Stopped, 0, slot}, {});
        return;
    }
    read->exchange.ReadRfRecord(slot, [read, slot](PanelExchange::Read answer) {
        if (answer.outcome != PanelExchange::Outcome::Done) {
            read->done({ReadResult(answer.outcome), 0, slot}, {});
            return;
        }
        const std::optional<RfSensorRecord> record = UnpackRfSensorRecord(answer.block.data(), answer.block.size());
        // The raw block is stored, not the unpacked record; a slot that fails to unpack or has an
        // invalid serial is left out of the table.
        if (record && IsValidRfSerial(record->serial)) read->records[slot] = std::move(answer.block);
        ++read->slot;
        NextSlot(read);
    });
}

struct BlockWrite {
    BlockWrite(PanelExchange& exchange, const BlockMap& saved, const std::vector<std::uint8_t>& ids)
        : exchange(exchange), run(saved, ids), last(ids.empty() ? 0 : ids.back())
    {
    }
    PanelExchange& exchange;
    // What was written and what was not is the core's restore run; this
    // only carries its steps to the panel.
    RestoreRun run;
    // Reported as the block on success; 0 when no ids were given.
    std::uint8_t last;
    TransferStep step;
    std::function<void(WriteOutcome)> done;
};

void EndWrite(const std::shared_ptr<BlockWrite>& write)
{
    const RestoreRun& run = write->run;
    WriteOutcome outcome;
    outcome.written = run.Written();
    outcome.notWritten = run.NotWritten();
    switch (run.Stopped()) {
    case RestoreRun::Stop::None: outcome.result = WriteOutcome::Result::Done; break;
    case RestoreRun::Stop::Cancelled: outcome.result = WriteOutcome::Result::Stopped; break;
    case RestoreRun::Stop::WriteRefused: outcome.result = WriteOutcome::Result::Refused; break;
    case RestoreRun::Stop::WriteUnanswered: outcome.result = WriteOutcome::Result::NoAnswer; break;
    case RestoreRun::Stop::ReadBackDiffers: outcome.result = WriteOutcome::Result::ReadBackDiffers; break;
    }
    if (run.Stopped() != RestoreRun::Stop::None) {
        // On a stop the run names the block where it stopped.
        outcome.block = run.StoppedAt();
    } else {
        outcome.block = write->last;
        if (write->step) write->step(static_cast<int>(outcome.written.size()));
    }
    write->done(std::move(outcome));
}

void NextWrite(const std::shared_ptr<BlockWrite>& write)
{
    RestoreRun& run = write->run;
    // The loop only repeats after a cancel, so the run itself decides what follows a cancel.
    for (;;) {
        const std::optional<RestoreRun::Step> next = run.Next();
        if (!next) {
            EndWrite(write);
            return;
        }
        if (next->kind == RestoreRun::Step::Kind::ReadBack) {
            write->exchange.ReadBlock(next->id, [write](PanelExchange::Read check) {
                // A failed read-back reaches the run as nullopt.
                write->run.OnReadBack(check.outcome == PanelExchange::Outcome::Done ? std::optional(check.block)
                                                                                     : std::nullopt);
                NextWrite(write);
            });
            return;
        }
        // Step is asked before each write once at least one block is written, never before a
        // read-back.
        if (!run.Written().empty() && write->step && !write->step(static_cast<int>(run.Written().size()))) {
            run.Cancel();
            continue;
        }
        write->exchange.WriteBlock(run.Bytes(next->id), [write](PanelExchange::Outcome answer) {
            // Any outcome other than Done or Refused counts as no answer.
            write->run.OnWriteAnswered(answer == PanelExchange::Outcome::Done      ? RestoreRun::WriteAnswer::Accepted
                                       : answer == PanelExchange::Outcome::Refused ? RestoreRun::WriteAnswer::Refused
                                                                                   : RestoreRun::WriteAnswer::NoAnswer);
            NextWrite(write);
        });
        return;
    }
}

}  // namespace

void ReadBlocksAsync(PanelExchange& exchange, const std::vector<std::uint8_t>& ids, TransferStep step,
                     std::function<void(ReadOutcome, BlockMap)> done)
{
    NextBlock(std::make_shared<BlockRead>(BlockRead{exchange, ids, std::move(step), std::move(done), {}, 0}));
}

void ReadRfRecordsAsync(PanelExchange& exchange, TransferStep step, std::function<void(ReadOutcome, RfSensorTable)> done)
{
    NextSlot(std::make_shared<RfRead>(RfRead{exchange, std::move(step), std::move(done), {}, 1}));
}

void WriteBlocksAsync(PanelExchange& exchange, const BlockMap& saved, const std::vector<std::uint8_t>& ids,
                      TransferStep step, std::function<void(WriteOutcome)> done)
{
    // Step and done are set after construction because the constructor takes only the exchange,
    // saved blocks and ids.
    auto write = std::make_shared<BlockWrite>(exchange, saved, ids);
    write->step = std::move(step);
    write->done = std::move(done);
    NextWrite(write);
}

/*
 * Runs one panel job to completion for a command and maps its failures to exit codes. RunPanelJob
 * wires the job's Progress signal to the tool's progress bar and to a Ctrl-C check, then waits on
 * a private event loop until Finished delivers the outcome. PanelBusy and ReadFailure turn
 * refusals and failed reads into a single message each through the context's Fail.
 */
#include "cli/cli_job.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <memory>

#include "cli/cli_context.h"
#include "session/clock.h"

namespace {

// The bar's caption for a stage; none for the short ones.
QString StageCaption(PanelJob::Stage stage)
{
    switch (stage) {
    case PanelJob::Stage::ReadingBlocks: return QCoreApplication::translate("CliJob", "Lendo");
    case PanelJob::Stage::ReadingRf: return QCoreApplication::translate("CliJob", "Sensores RF");
    case PanelJob::Stage::Writing: return QCoreApplication::translate("CliJob", "Gravando");
    case PanelJob::Stage::Identifying:
    case PanelJob::Stage::Storing: break;
    }
    // Identifying and Storing are brief stages, so they get no bar.
    return {};
}

}  // namespace

JobOutcome RunPanelJob(CliContext& cli, const std::function<PanelStart(PanelJob&)>& start)
{
    PanelJob job(cli.Session(), cli.Env().clock, PanelExchange::Options{.answerTimeoutMs = cli.Env().answerTimeoutMs, .answerInReadingTurn = true});
    std::unique_ptr<Progress> bar;
    std::optional<PanelJob::Stage> shown;
    // The job is the connection context and lives until the function returns, as do the captured
    // locals.
    QObject::connect(&job, &PanelJob::Progress, &job, [&](PanelJob::Stage stage, int done, int total) {
        // Asked before each next exchange: a Ctrl-C pressed since stops it.
        if (cli.Interrupted()) job.Cancel();
        if (stage != shown) {
            // The old bar is destroyed before the next one is made, so at most one bar exists at a
            // time.
            bar.reset();
            shown = stage;
            // A stage without a caption leaves bar null, so Step is skipped until a captioned
            // stage begins.
            if (const QString caption = StageCaption(stage); !caption.isEmpty()) bar = cli.MakeProgress(caption, total);
        }
        if (bar) bar->Step(done);
    });
    std::optional<JobOutcome> outcome;
    QEventLoop loop;
    // Connected before start runs, so a Finished emitted by the started work is not missed.
    QObject::connect(&job, &PanelJob::Finished, &loop, [&](const JobOutcome& ended) {
        outcome = ended;
        loop.quit();
    });
    // A Busy start never runs the loop and returns a Refused outcome with the Busy refusal, as if
    // the job had ended that way.
    if (start(job) == PanelStart::Busy) {
        JobOutcome refused;
        refused.end = JobOutcome::End::Refused;
        refused.refusal = JobOutcome::Refusal::Busy;
        return refused;
    }
    // Every exchange of the job is bounded, so Finished comes.
    loop.exec();
    // Finished has set outcome by the time the loop returns, since only that handler quits the
    // loop.
    return *outcome;
}

int PanelBusy(CliContext& cli)
{
    return cli.Fail(ExitCode::PanelFailed,
                    QCoreApplication::translate(
                        "CliJob", "a central em %1 está ocupada com outro trabalho; espere ele terminar e rode o "
                                  "comando de novo")
                        .arg(cli.PortName()));
}

int ReadFailure(CliContext& cli, const JobOutcome& outcome)
{
    using End = JobOutcome::End;
    // A positive slot means the read stopped at an RF sensor; otherwise the block named by
    // outcome.block.
    const QString where = outcome.slot > 0
                              ? QCoreApplication::translate("CliJob", "sensor RF da posição %1").arg(outcome.slot)
                              : BlockName(outcome.block);
    if (outcome.end == End::Cancelled) {
        // Slot 0 and block 0 mean the job was cancelled before any read had a target to name.
        if (outcome.slot == 0 && outcome.block == 0)
            return cli.Fail(ExitCode::PanelFailed, QCoreApplication::translate("CliJob", "cancelado (Ctrl-C)"));
        return cli.Fail(ExitCode::PanelFailed,
                        QCoreApplication::translate("CliJob", "cancelado (Ctrl-C) antes de ler %1").arg(where));
    }
    // The checks run in order: cancellation, storage, then each refusal. Anything left is a
    // refused or unanswered read of where.
    if (outcome.end == End::StorageFailed) return cli.Fail(ExitCode::BadFile, outcome.storageError);
    if (outcome.refusal == JobOutcome::Refusal::NotIdentified) return cli.NoPanelAnswered();
    if (outcome.refusal == JobOutcome::Refusal::Busy) return PanelBusy(cli);
    if (outcome.refusal == JobOutcome::Refusal::PortClosed) {
        return cli.Fail(ExitCode::PortError,
                        QCoreApplication::translate("CliJob", "a porta %1 está fechada").arg(cli.PortName()));
    }
    return cli.Fail(
        ExitCode::PanelFailed,
        outcome.end == End::Refused
            ? QCoreApplication::translate("CliJob",
                                          "a central recusou a leitura de %1; confira o cabo e rode o comando de novo")
                  .arg(where)
            : QCoreApplication::translate(
                  "CliJob", "a central não respondeu à leitura de %1; confira o cabo e rode o comando de novo")
                  .arg(where));
}

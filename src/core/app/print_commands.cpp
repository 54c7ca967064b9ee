/*
 * Prints the pattern as a chart, either on the printer or into a PDF file. IDM_Pat_Print_Click
 * takes the labels from PrintQry_Form_Load and shows the print window. It may then show the PDF
 * chooser and the gauge window, opens a ChartSurface from ChartOutputs, plans the chart with
 * print::planChart and draws it with print::drawChart. The edit view is hidden while output runs
 * and laid out again on success and on every failure through failed. The clock is passed in so the
 * date label can be fixed, with localNow as the default.
 */
#include "app/print_commands.h"

#include <ctime>
#include <mutex>

#include "app/gauge.h"
#include "common/paths.h"
#include "common/text_format.h"
#include "common/translate.h"
#include "pattern/texts.h"
#include "print/chart_plan.h"
#include "print/draw_chart.h"
#include "print/texts.h"

namespace lorvan {

// If localtime fails, the fields stay zero, giving year 1900, month 1 and day 0.
print::DateTime localNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    {
        // std::localtime fills one buffer for the whole process: it is
        // copied out before another thread can call it.
        static std::mutex buffer;
        const std::lock_guard<std::mutex> lock(buffer);
        if (const std::tm* now = std::localtime(&t)) local = *now;
    }
    // tm counts years from 1900 and months from 0; both are turned into a calendar year and a
    // month from 1 to 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

// An empty Clock falls back to localNow, so m_now can always be called.
PrintCommands::PrintCommands(Slices state, Prompter& prompter, DialogHost& dialogs, ChartOutputs& outputs,
                             const PlatformFacts& system, EditView& editView, Clock now)
    : m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_outputs(outputs), m_system(system),
      m_editView(editView), m_now(now ? std::move(now) : Clock(localNow)) {}

void PrintCommands::registerCommands(CommandRegistry& commands) {
    commands.add(MenuId::IDM_Pat_Print, [this] { IDM_Pat_Print_Click(); });
}

// Each label is formatted by a print helper; the origin label uses the platform facts to write the
// send file's and the pattern file's name and folder.
PrintQryRequest PrintCommands::PrintQry_Form_Load() const {
    const auto& p = m_state.pattern;
    const auto& s = m_state.sendFile;
    PrintQryRequest r;
    r.Print_Patname = print::Print_Patname(p.PatTitle());
    r.Print_PatOrg = print::Print_PatOrg(m_system, p.SourcePatNo(), s.SendFileName(), s.SendFileDir(),
                                         p.PatFileName(), p.PatDir());
    r.Print_Patsize = print::Print_Patsize(p.PatWidth(), p.PatHeight());
    r.Print_DateTime = print::Print_DateTime(m_now());
    return r;
}

std::string PrintCommands::choosePdfFile() {
    FileFormRequest request;
    request.title = texts::kPrintPdfTitle;
    request.mode = ChooserMode::Save;
    request.dir = m_state.pattern.PatDir();
    request.fileFilter = texts::kPrintPdfFilter;
    request.ChooserFilter = texts::kPrintPdfNewName;
    // The pattern file's name with the extension of a PDF file, as a start.
    const std::string& name = m_state.pattern.PatFileName();
    // Everything from the last dot on is cut and the rest is lowercased, e.g. "Rose.PAT" gives
    // "rose.pdf". A name without a dot is used whole, since rfind gives npos and substr then takes
    // everything. An empty name leaves the box alone.
    if (!name.empty()) request.nameBox = toLowerAscii(name.substr(0, name.rfind('.'))) + ".pdf";
    const FileFormResult chosen = m_dialogs.FileForm(request);
    if (chosen.ChosenFile.empty()) return {};
    return joinPath(chosen.ChosenDir, chosen.ChosenFile);
}

// Clears the message and the busy state, then shows the error with a Stop icon. The edit view is
// laid out again because it was hidden before output began.
Outcome PrintCommands::failed(const std::string& message) {
    m_prompter.HideMsg();
    m_prompter.setBusy(false);
    m_prompter.ask({Icon::Stop, Buttons::Ok, Answer::Ok, message, kAppTitle});
    m_editView.LayoutEditView(false);
    return Outcome::Failed;
}

Outcome PrintCommands::IDM_Pat_Print_Click() {
    // PrintCancelled is set only on the two cancels that come before output: the print window and
    // the gauge window.
    m_state.print.PrintCancelled = false;
    const PrintQryRequest labels = PrintQry_Form_Load();
    const PrintQryResult choice = m_dialogs.PrintQry(labels);
    if (choice.PrintCancelled) {
        m_state.print.PrintCancelled = true;
        m_prompter.setBusy(false);
        return Outcome::Cancelled;
    }
    std::string pdfPath;
    // The PDF file is chosen before the gauge and before any output, so cancelling it changes
    // nothing; it does not set PrintCancelled.
    if (choice.toPdf) {
        pdfPath = choosePdfFile();
        if (pdfPath.empty()) return Outcome::Cancelled;
    }
    // A to-scale chart needs the gauge; cancelling the gauge window cancels
    // the printout.
    tools::Gauge gauge = gaugeOf(m_state.gauge);
    if (choice.toScale) {
        gauge = ensureGauge({m_state.gauge, m_state.view}, m_dialogs, DialogOwner::Main);
        if (!gauge.entered()) {
            m_state.print.PrintCancelled = true;
            m_prompter.setBusy(false);
            return Outcome::Cancelled;
        }
    }

    m_editView.HideEditView();
    m_prompter.ShowMsg(texts::kPrinting);
    // A null surface, or one whose begin gives no page, ends in failed. For a PDF the message
    // names the path and adds the surface's own error text when it has one.
    std::unique_ptr<ChartSurface> surface = choice.toPdf ? m_outputs.pdfFile(pdfPath) : m_outputs.printer();
    const std::optional<ChartPageInfo> page = surface ? surface->begin() : std::nullopt;
    const auto notWritten = [&] {
        std::string text = tr(texts::kPdfNotWritten) + pdfPath;
        if (surface && !surface->errorText().empty()) text += "\r" + surface->errorText();
        return text;
    };
    if (!page) return failed(choice.toPdf ? notWritten() : std::string(texts::kPrinterProblem));
    // Busy is set only once a page exists, so a failure before this point has nothing to clear but
    // the message.
    m_prompter.setBusy(true);

    print::ChartRequest request;
    request.options = {choice.raster, choice.toScale, choice.hatched, choice.numbers, choice.key};
    request.BackColor = m_state.pattern.BackColor;
    request.StitchesPer10cm = gauge.StitchesPer10cm;
    request.RowsPer10cm = gauge.RowsPer10cm;
    request.page = print::pageMetricsOf(*page);
    request.lineHeight = page->lineHeight;
    request.text = {labels.Print_Patname, labels.Print_PatOrg, labels.Print_Patsize, labels.Print_DateTime,
                    choice.Print_text};
    const print::ChartPlan plan = print::planChart(m_state.pattern.Pattern(), request);
    // The ratio warning is only shown; drawing still goes on.
    if (plan.ratioWarning) warn(m_prompter, texts::kRatioTooLarge);
    // A drawing that fails part way is reported like a surface that could not start.
    if (!print::drawChart(plan, *surface))
        return failed(choice.toPdf ? notWritten() : std::string(texts::kPrinterProblem));

    m_prompter.HideMsg();
    m_editView.LayoutEditView(false);
    m_prompter.setBusy(false);
    return Outcome::Done;
}

} // namespace lorvan

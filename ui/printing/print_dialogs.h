#pragma once
// The print dialogs and the printers they give, over the toolkit's print
// support. Linux builds keep them in a library of their own, coilab-printing,
// which the program loads the first time something is printed: its start does
// not load the toolkit's print support for a window that has printed nothing.
// Windows builds have them built in.

#include "graph/graph_window.h"
#include "language.h"
#include "platform.h"
#include "printer_device.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace coilab::ui {

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The print dialog for the report: the printer chosen, or nullptr when cancelled.
    virtual std::unique_ptr<PrinterDevice> ChooseReportPrinter(QWidget* parent) const = 0;
    // The print dialog for the graph, in landscape: the printer chosen, or nullptr when cancelled.
    virtual std::unique_ptr<graph::GraphPrinter> ChooseGraphPrinter(QWidget* parent) const = 0;
};

// The print dialogs, loaded once from the first of `folders` that holds the
// library (built in on Windows); nullptr when none does, with `error` saying
// what each folder answered.
const PrintDialogs* LoadPrintDialogs(const QStringList& folders, QString* error);

// Where the program looks for the library: beside itself (the build tree),
// then where it is installed, relative to the program.
QStringList PrintLibraryFolders();

// The print dialogs from PrintLibraryFolders(); when they cannot be loaded,
// `platform` says why in `language`, and nullptr.
const PrintDialogs* PrintDialogsOrSay(Platform& platform, Language language);

}  // namespace coilab::ui

// The library's entry point, found by name.
extern "C" const coilab::ui::PrintDialogs* coilab_print_dialogs();

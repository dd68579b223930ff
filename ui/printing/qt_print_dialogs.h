#pragma once
// The print dialogs over Qt's: QPrintDialog for the choice, QPrinter for the job.

#include "print_dialogs.h"

#include <QPrinter>

#include <memory>

namespace coilab::ui {

// A QPrinter as the graph window prints on it.
class QtGraphPrinter : public graph::GraphPrinter {
public:
    explicit QtGraphPrinter(std::unique_ptr<QPrinter> printer);
    QPagedPaintDevice& Page() override;
    void SetJobName(const QString& name) override;
    QString Destination() const override;

private:
    std::unique_ptr<QPrinter> printer_;
};

class QtPrintDialogs : public PrintDialogs {
public:
    std::unique_ptr<PrinterDevice> ChooseReportPrinter(QWidget* parent) const override;
    std::unique_ptr<graph::GraphPrinter> ChooseGraphPrinter(QWidget* parent) const override;
};

// Where the job goes: the file printed to, or else the printer's name.
QString PrinterDestination(const QPrinter& printer);

}  // namespace coilab::ui

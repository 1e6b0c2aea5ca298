#include "section_calc/section_calc_window.h"

#include <QMenu>

namespace qrv {

SectionCalcWindow::SectionCalcWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::SectionCalc, 9600, 6960, parent) {
  AddHelpItem();
  AddBarItem("&What are iterations", [] {}, "iterations");
  AddBarItem("&Print", [] {}, "prt");
}

}  // namespace qrv

#pragma once
// The shape browser window on a small I.CSV of its own, shown, for the tests
// of the browser window and of the selection window it opens.

#include <QPointer>
#include <string>

#include "common/program_state.h"
#include "common/tool_context.h"
#include "shapes/shape_browser_window.h"
#include "support/recording_services.h"
#include "support/window_test_support.h"
#include "temp_folder.h"

namespace qrv {

const std::string kIFile =
    "2,AREA,D,Tw,Bf,Tf,Rt,Ix,Sx,Rx,Iy,Sy,Ry,Zx,Zy\n"
    "\"W12X26\",7.65,12.2,.230,6.49,.380,1.73,204,33.4,5.17,17.3,5.34,1.51,37.2,8.17\n"
    "\"W18X35\",10.3,17.7,.300,6.00,.425,1.50,510,57.6,7.04,15.3,5.12,1.22,66.5,8.06\n"
    "1\n\"M10X9\",2.65,10.0,.157,2.69,.206,.645,38.6,7.72,3.82,.609,.453,.480,9.04,.727\n"
    "1\n\"S8X18.4\",5.40,8.00,.271,4.00,.426,1.06,57.6,14.4,3.27,3.73,1.86,.831,16.5,3.17\n0\n";

class ShapeBrowserWindowTest : public test::WindowControlsTest {
 protected:
  ShapeBrowserWindowTest() {
    data.Write("I.CSV", kIFile);
    window = new ShapeBrowserWindow(context);
    window->model().SetDataFolder(data.folder());
    window->show();
  }
  ~ShapeBrowserWindowTest() override { delete window; }

  QWidget& TestedWindow() override { return *window; }

  test::RecordingServices services;
  ProgramState state;
  ToolContext context{services, state};
  test::TempFolder data;
  QPointer<ShapeBrowserWindow> window;
};

}  // namespace qrv

#pragma once
// A main window on fake services and a recording backend.
#include <memory>

#include "app/main_form.h"
#include "sim/cad.h"
#include "sim/sim_automation.h"
#include "support/fake_backend.h"
#include "support/fakes.h"

namespace surva::app::testing {

struct MainFormFixture {
  fakes::TestServices fakes;
  fakes::FakeBackend backend;
  AppState state;
  MainForm form{fakes.services, state, &backend};
};

// The same with the stand-in CAD running under the target ProgID.
struct MainFormWithCadFixture : MainFormFixture {
  MainFormWithCadFixture() {
    automation.registerCad(state.targetProgId, cad);
    fakes.services.automation = &automation;
  }
  sim::SimAutomation automation;
  std::shared_ptr<sim::Cad> cad = std::make_shared<sim::Cad>(fakes.files, fakes.codec);
};

}  // namespace surva::app::testing

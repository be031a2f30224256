/*
 * Opens the browser during Init and closes the form on success and failure alike, rethrowing any
 * exception.
 */
#include "screens/build/SubFormSiteSub.h"

#include "framework/app/Canvas.h"
#include "framework/data/Config.h"

namespace merrow {

bool SubFormSiteSub::Init() {
  try {
    Canvas::OpenBrowser(Config::URL_SITE);
  } catch (...) {
    Close();
    throw;
  }
  Close();
  return SubFormSite::Init();
}

}  // namespace merrow

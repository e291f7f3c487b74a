/*
 * Hands a notification's id, title and text to the browser and logs at debug level when it could
 * not be shown.
 */
#include "platform/web/WebNotificationPresenter.h"

#include <emscripten.h>

#include "engine/core/Log.h"

namespace fz {

namespace {
// The tag is made from the id, so id 7 shown again replaces the earlier 'fuzzlet-7'.
EM_JS(int, fz_show_notification, (int id, const char* title, const char* body), {
  if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return 0;
  new Notification(UTF8ToString(title), {body: UTF8ToString(body), tag: 'fuzzlet-' + id});
  return 1;
});
}  // namespace

void WebNotificationPresenter::Show(int id, const LocalNotification& n) {
  if (!fz_show_notification(id, n.title.c_str(), n.text.c_str()))
    Log::Debug("notification {} not shown: the page may not show notifications", id);
}

}  // namespace fz

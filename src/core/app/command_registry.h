#pragma once
// The handler of every menu item. Each controller registers the commands it
// handles, once; the window runs them by id. A command that nobody has
// registered yet does nothing, and `missing()` names it, so that a test can
// hold the list of items still to come.
#include <functional>
#include <vector>

#include "state/menu_table.h"

namespace lorvan {

class CommandRegistry {
  public:
    using Handler = std::function<void()>;

    // Registers the handler of `id`. A second handler for the same item is a
    // programming error and throws std::logic_error.
    void add(MenuId id, Handler handler);
    bool has(MenuId id) const;
    // Runs the handler; false when the item has none.
    bool run(MenuId id) const;
    // The items of the menu table, top-level menus excluded, without a handler.
    std::vector<MenuId> missing() const;

  private:
    std::array<Handler, kMenuCount> m_handlers{};
};

} // namespace lorvan

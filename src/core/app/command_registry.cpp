/*
 * Keeps one handler slot per menu id in a fixed array indexed by the id's value. `add` fills a
 * slot once, `run` calls it, and `missing` scans the menu table for non-top-level items whose slot
 * is still empty.
 */
#include "app/command_registry.h"

#include <stdexcept>
#include <string>

namespace lorvan {

void CommandRegistry::add(MenuId id, Handler handler) {
    auto& slot = m_handlers[static_cast<std::size_t>(id)];
    if (slot) throw std::logic_error("second handler for " + std::string(menuItem(id).name));
    slot = std::move(handler);
}

bool CommandRegistry::has(MenuId id) const {
    return static_cast<bool>(m_handlers[static_cast<std::size_t>(id)]);
}

bool CommandRegistry::run(MenuId id) const {
    const auto& handler = m_handlers[static_cast<std::size_t>(id)];
    if (!handler) return false;
    handler();
    return true;
}

std::vector<MenuId> CommandRegistry::missing() const {
    std::vector<MenuId> out;
    for (const auto& item : kMenuTable)
        if (!isTopLevel(item.id) && !has(item.id)) out.push_back(item.id);
    return out;
}

} // namespace lorvan

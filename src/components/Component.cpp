/*
 * Keeps a case-insensitive map from programmatic id to factory: add stores each factory under the
 * lower-cased id, has and create check the missing set first, and standard fills one registry
 * through the three family registration functions.
 */
#include "components/Component.h"

namespace components {

ComponentRegistry ComponentRegistry::standard()
{
    ComponentRegistry r;
    registerAnvelo(r);
    registerCalvento(r);
    registerStandardComponents(r);
    return r;
}

void ComponentRegistry::add(const QString &progId, Factory factory)
{
    // A second add of the same id, in any letter case, replaces the first, so within standard a
    // later family's registration wins.
    m_factories[progId.toLower()] = {progId, std::move(factory)};
}

bool ComponentRegistry::has(const QString &progId) const
{
    return !m_missing.contains(progId.toLower()) && m_factories.count(progId.toLower()) > 0;
}

QStringList ComponentRegistry::ids() const
{
    QStringList out;
    for (const auto &[key, entry] : m_factories)
        out << entry.first;
    return out;
}

std::unique_ptr<Component> ComponentRegistry::create(const QString &progId, ComponentEnv &env) const
{
    if (!has(progId))
        return nullptr;
    return m_factories.at(progId.toLower()).second(env);
}

QString ComponentRegistry::missingMessage(const QString &progId)
{
    return QStringLiteral("Cannot create object ") + progId + QStringLiteral(". Register this DLL.");
}

} // namespace components

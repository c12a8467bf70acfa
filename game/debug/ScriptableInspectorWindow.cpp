/*
 * Ties the scroll view's visibility to the Window on the same object. Awake finds that window and
 * subscribes to its events, and OnDestroy takes both subscriptions back.
 */
#include "game/debug/ScriptableInspectorWindow.h"

#include "engine/core/GameObject.h"
#include "game/debug/ScriptableInspectorList.h"
#include "game/ui/Window.h"

void ScriptableInspectorWindow::Awake() {
    _parentWindow = gameObject().GetComponent<Window>();
    if (_parentWindow) {
        _parentWindow->Opened.Subscribe(this, &ScriptableInspectorWindow::OnOpened);
        _parentWindow->Closed.Subscribe(this, &ScriptableInspectorWindow::OnClosed);
    }
    // Hidden until the first Opened event.
    if (scrollViewObject) scrollViewObject->SetActive(false);
}

void ScriptableInspectorWindow::OnDestroy() {
    if (!_parentWindow) return;
    _parentWindow->Opened.Unsubscribe(this, &ScriptableInspectorWindow::OnOpened);
    _parentWindow->Closed.Unsubscribe(this, &ScriptableInspectorWindow::OnClosed);
}

void ScriptableInspectorWindow::OnOpened() {
    if (!scrollViewObject) return;
    // If the rows are not built yet, the loops below find nothing to refresh, which does no harm,
    // since binding a row reads its value.
    scrollViewObject->SetActive(true);
    // The rows show what the assets hold now, edits made elsewhere included.
    if (auto* list = scrollViewObject->GetComponent<ScriptableInspectorList>())
        for (auto& section : list->sections())
            for (auto& field : section.fields) field.Refresh();
}

void ScriptableInspectorWindow::OnClosed() {
    if (scrollViewObject) scrollViewObject->SetActive(false);
}

#pragma once

#include <utility>

// A list used as a stack whose top is index 0, as the dialog stack is. Callers make sure that the list is not empty
// before Peek and Pop.
struct ListExtensions {
    template <typename List, typename T>
    static void Push(List& list, T item) {
        list.insert(list.begin(), std::move(item));
    }
    template <typename List>
    static auto Pop(List& list) {
        auto item = std::move(list.front());
        list.erase(list.begin());
        return item;
    }
    template <typename List>
    static auto& Peek(List& list) {
        return list.front();
    }
};

#pragma once

#include <utility>
#include <vector>

// A list used as a stack whose top is index 0, as the dialog stack is. Callers make sure that the list is not empty
// before Peek and Pop.
struct ListExtensions {
    template <typename T>
    static void Push(std::vector<T>& list, T item) {
        list.insert(list.begin(), std::move(item));
    }
    template <typename T>
    static T Pop(std::vector<T>& list) {
        T item = std::move(list.front());
        list.erase(list.begin());
        return item;
    }
    template <typename T>
    static T& Peek(std::vector<T>& list) {
        return list.front();
    }
};

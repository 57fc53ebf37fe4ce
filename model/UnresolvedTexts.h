#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Texts a record keeps from a file until they are turned into links: the
// identifiers it names ('@N12@'), and a family's relations of its children.
// One pointer, null for the many records that name none and for all of
// them once resolved.
class TUnresolvedTexts {
public:
    TUnresolvedTexts() = default;
    TUnresolvedTexts(std::initializer_list<std::string> Ids) {
        if (Ids.size() > 0)
            List = std::make_unique<std::vector<std::string>>(Ids);
    }

    bool empty() const { return !List || List->empty(); }
    std::size_t size() const { return List ? List->size() : 0; }
    const std::string* begin() const { return List ? List->data() : nullptr; }
    const std::string* end() const { return List ? List->data() + List->size() : nullptr; }
    const std::string& operator[](std::size_t Index) const { return (*List)[Index]; }

    void push_back(std::string Id) {
        if (!List)
            List = std::make_unique<std::vector<std::string>>();
        List->push_back(std::move(Id));
    }
    // Frees the list with its memory.
    void clear() { List.reset(); }

private:
    std::unique_ptr<std::vector<std::string>> List;
};

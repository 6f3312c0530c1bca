// A service of the application that the composition root wires: its null object until then, and again
// once the root takes it back.
#pragma once

template <typename Service> class Wired {
public:
    explicit Wired(Service& none) : none_(none), current_(&none) {}
    Wired(const Wired&) = delete;
    Wired& operator=(const Wired&) = delete;

    void Wire(Service& service) { current_ = &service; }
    void Unwire() { current_ = &none_; }
    // Takes `service` back only while it is the one wired: another may have taken its place since.
    void Unwire(const Service& service) {
        if (current_ == &service)
            current_ = &none_;
    }
    bool Is(const Service& service) const { return current_ == &service; }

    Service& operator*() const { return *current_; }
    Service* operator->() const { return current_; }

private:
    Service& none_;
    Service* current_;
};

// Many doors add to one table at once, while others browse it and the sysop edits it.
#include <atomic>
#include <deque>
#include <future>
#include <map>

#include "bench/dialogue.h"
#include "bench/jobs.h"
#include "bench/trials/chance.h"
#include "bench/trials/orders.h"

namespace bench {
namespace {

// A caller who searches the whole table, and reads records and their notes.
class Browser : public OrderCall {
public:
    Browser(const OrderBoard& board, int node) : OrderCall(board, node) {
        caller().send("B\r").expect(door::browser_prompt);
    }

    void look_at(int record) {
        caller().send(door::search_keys("nowhere")).answer(door::search_is_over, " ");
        caller().expect(door::browser_prompt).send('J' + std::to_string(record) + '\r');
        caller().expect("Record " + std::to_string(record) + " of").expect(door::browser_prompt);

        const std::string& seen = caller().text();
        const std::size_t start = seen.find("order ", seen.rfind("Item : "));
        const std::string item = seen.substr(start, seen.find(';', start) + 1 - start);
        require(seen.find(notes_heading(item), start) != std::string::npos,
                "a browser is shown other notes:\n" + caller().screen().text());
    }
};

// He gives orders a state and a reply, and so writes to both files.
class Sysop : public test::Program {
public:
    explicit Sysop(const OrderBoard& board) : Program(manager::launch(board)) {
        command(" ");
        command("B");
    }

    // No state is shorter than an earlier one, so it covers the one that it is typed over.
    void edit(int record) {
        const std::string text = "edit " + std::to_string(++edit_count_);
        command('J' + std::to_string(record) + '\r');
        command(std::to_string(state_field + 1) + '\r' + text + '\r');
        command(std::to_string(reply_field + 1) + '\r' + text + '\033');
        edits_[record] = text;
    }

    void require_edits_in(const test::Rows& rows) {
        for (int record = 1; record <= std::ssize(rows); ++record) {
            const test::Row& row = rows[record - 1];
            require(row.at(state_field) == edits_[record] && row.at(reply_field) == edits_[record],
                    "record " + std::to_string(record) + " is not as the sysop left it");
        }
    }

    int edit_count() const { return edit_count_; }

private:
    void command(const std::string& keys) { sysop().send(keys).expect(manager::prompt); }

    std::map<int, std::string> edits_;
    int edit_count_ = 0;
};

class Crowd {
public:
    // Browser and manager need a record to open on, so the first caller is one order ahead.
    explicit Crowd(const Size& size) : board_(size.adding_doors + size.browsing_doors) {
        int node = 0;
        while (node < size.adding_doors) adders_.emplace_back(board_, ++node);
        adders_.front().add_order(item_of(0, 0));
        for (int i = 0; i < size.browsing_doors; ++i) browsers_.emplace_back(board_, ++node);
        sysop_.emplace(board_);
    }

    // Everybody adds one order at the same moment; the others keep at their work meanwhile.
    void play_round(int round) {
        std::vector<std::future<void>> others;
        adding_ = true;
        others.push_back(keep_doing([&](int record) { sysop_->edit(record); }));
        for (Browser& browser : browsers_) {
            others.push_back(keep_doing([&](int record) { browser.look_at(record), ++looks_; }));
        }

        std::vector<std::future<void>> adds;
        for (int caller = round == 0 ? 1 : 0; caller < std::ssize(adders_); ++caller) {
            adds.push_back(std::async(std::launch::async, &OrderCall::add_order, &adders_[caller],
                                      item_of(caller, round)));
        }
        for (const auto& add : adds) add.wait();
        adding_ = false;

        for (auto& add : adds) add.get();
        for (auto& other : others) other.get();
        known_records_ = (round + 1) * static_cast<int>(adders_.size());
    }

    // The doors sign off together, since each pauses over it.
    void leave() {
        for (Browser& browser : browsers_)
            browser.caller().send("Q").answer(door::any_key, "\rQ\r");
        for (OrderCall& adder : adders_) adder.caller().send("Q\r");
        sysop_->sysop().send("Q");

        for (Browser& browser : browsers_)
            require(browser.finish() == 0, "a browser's door failed");
        for (OrderCall& adder : adders_) require(adder.finish() == 0, "a caller's door failed");
        require(sysop_->finish() == 0, "ZORNAL failed");
    }

    void judge(Report& report) {
        std::vector<std::string> accepted;
        for (OrderCall& adder : adders_)
            std::ranges::move(adder.accepted(), back_inserter(accepted));
        const test::Rows rows = board_.require_sound(accepted);
        require(std::ssize(accepted) == known_records_ && std::ssize(rows) == known_records_,
                "the table has " + with_commas(std::ssize(rows)) + " records");
        sysop_->require_edits_in(rows);

        report.add_passed_trial(with_commas(std::ssize(adders_)) + " doors add at once",
                                with_commas(known_records_) + " records");
        report.add_detail("records searched for and read meanwhile", looks_);
        report.add_detail("records edited in ZORNAL meanwhile", sysop_->edit_count());
    }

private:
    // To one record after another, until the round's orders are in.
    std::future<void> keep_doing(std::function<void(int)> work) {
        return std::async(std::launch::async, [this, work] {
            do {
                work(random_up_to(known_records_));
            } while (adding_);
        });
    }

    OrderBoard board_;
    std::deque<OrderCall> adders_;
    std::deque<Browser> browsers_;
    std::optional<Sysop> sysop_;

    int known_records_ = 1;
    std::atomic<bool> adding_ = false;
    std::atomic<int> looks_ = 0;
};

}  // namespace

void try_crowd(const Size& size, Report& report) {
    Crowd crowd(size);
    for (int round = 0; round < size.orders_per_door; ++round) crowd.play_round(round);
    crowd.leave();
    crowd.judge(report);
}

}  // namespace bench

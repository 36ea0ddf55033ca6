// Two files cannot be replaced in one step. So the memo pack never has a moment at which they would
// need to be: it writes only blocks that the table on the disk does not refer to, and end marks
// where a memo already ends.
//
//   1. Nothing is done if a record refers to a memo that breaks off, since its text would be lost.
//   2. A memo that runs to the end of the file without end marks gets them, since it is about to
//      have others behind it.
//   3. The table is replaced by one in which fields whose memo is not in the file are blank. Their
//      numbers would otherwise come to name other memos.
//   4. The memos that have to move are copied, closed up, to the end of the memo file.
//   5. The table is replaced by one that refers to the copies.
//   6. The copies are copied down, over the first gap and the old memos behind it.
//   7. The table is replaced by one that refers to them there.
//   8. The memo file is cut off after the last memo.
//
// Each step is on the disk before the next begins. Wherever the pack stops, the two files agree,
// for us and for any other program, and there is nothing to recover.
#include "dbase/pack.h"

#include <algorithm>

#include "dbase/memo_format.h"
#include "dbase/memo_map.h"
#include "dbase/table_walk.h"
#include "platform/dos/text.h"

namespace dbase {
namespace {

// Closes up the pieces of that size for whose offsets `is_kept` holds, and drops the others.
void thin_out(std::string& bytes, std::size_t piece_size, auto is_kept) {
    std::size_t kept = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += piece_size) {
        if (!is_kept(offset)) continue;
        std::string::traits_type::move(&bytes[kept], &bytes[offset], piece_size);
        kept += piece_size;
    }
    bytes.resize(kept);
}

std::vector<FieldPlace> memo_places(const TableLayout& layout) {
    std::vector<FieldPlace> places;
    for (std::size_t field = 0; field < layout.fields.size(); ++field) {
        if (layout.fields[field].type == memo_field) places.push_back(layout.places[field]);
    }
    return places;
}

std::int64_t reference_at(const std::string& records, std::size_t record, FieldPlace place) {
    return dos::text_to_long({&records[record + place.offset], place.length});
}

// Work that gives each memo reference the number `renumber` answers; 0 blanks its field.
PieceWork for_each_reference(const TableLayout& layout, auto renumber) {
    return [places = memo_places(layout), record_length = layout.record_length,
            renumber](std::string& records) {
        for (std::size_t record = 0; record < records.size(); record += record_length) {
            for (const FieldPlace place : places) {
                const std::int64_t block = reference_at(records, record, place);
                const std::int64_t wanted = block > 0 ? renumber(block) : block;
                if (wanted == block) continue;
                std::string number = wanted > 0 ? std::to_string(wanted) : "";
                number.resize(place.length, ' ');
                number.copy(&records[record + place.offset], place.length);
            }
        }
        return status_ok;
    };
}

// The number of the first record that refers to a block for which `is_wanted` holds, or 0.
kit_status find_reference(TableFile& table, auto is_wanted, record_number& found) {
    found = 0;
    record_number record = 0;
    const std::vector<FieldPlace> places = memo_places(table.layout);
    return walk_table(table, [&](std::string& records) {
        for (std::size_t at = 0; at < records.size() && !found; at += table.layout.record_length) {
            ++record;
            const auto wanted = [&](FieldPlace place) {
                const std::int64_t block = reference_at(records, at, place);
                return block > 0 && is_wanted(block);
            };
            if (std::ranges::any_of(places, wanted)) found = record;
        }
        return status_ok;
    });
}

class MemoPack {
public:
    MemoPack(TableFile& table, MemoFile& memos, std::int64_t block_count, memo_pack_report& report)
        : table_(table), memos_(memos), map_(block_count), report_(report) {}

    kit_status run() {
        for (const auto step :
             {&MemoPack::survey, &MemoPack::keep_damaged_memos, &MemoPack::end_last_memo,
              &MemoPack::blank_lost_memos, &MemoPack::move_memos, &MemoPack::cut_off_the_rest}) {
            if (const kit_status status = (this->*step)(); failed(status)) return status;
        }
        return status_ok;
    }

private:
    // The table goes to the disk as we have seen it, since the memos that it lacks are about to go.
    kit_status survey() {
        const auto note = [&](std::int64_t block) {
            map_.note_reference(block);
            return block;
        };
        kit_status status = walk_table(table_, for_each_reference(table_.layout, note));
        if (!failed(status)) status = table_.file.commit();
        return failed(status) ? status : map_.survey(memos_);
    }

    kit_status keep_damaged_memos() {
        if (!map_.has_damaged_memos()) return status_ok;
        const auto is_damaged = [&](std::int64_t block) { return map_.is_damaged(block); };
        const kit_status status = find_reference(table_, is_damaged, report_.damaged_record);
        return failed(status) ? status : error_damaged_memo;
    }

    // Marks in the last block leave the map as it is; marks that need a block more do not.
    kit_status end_last_memo() {
        const std::int64_t last = map_.old_end() - 1;
        if (!map_.keeps(last)) return status_ok;
        std::int64_t count = 0;
        kit_status status = memos_.end_last_memo(count);
        if (!failed(status)) status = memos_.file.commit();
        if (failed(status) || count == map_.old_end()) return status;
        map_ = MemoMap(count);
        return survey();
    }

    kit_status blank_lost_memos() {
        if (!map_.has_lost_memos()) return status_ok;
        return renumber([&](std::int64_t block) {
            if (map_.keeps(block)) return block;
            ++report_.blanked_fields;
            return std::int64_t{0};
        });
    }

    kit_status move_memos() {
        const std::int64_t gap = map_.first_gap();
        const std::int64_t count = map_.new_end() - gap;
        const std::int64_t copies = map_.old_end();
        const std::int64_t distance = copies - gap;
        if (count == 0) return status_ok;
        if (copies + count - 1 > max_block) return error_memo_file_full;

        const auto to_copy = [&](std::int64_t block) {
            return block < gap ? block : map_.new_number(block) + distance;
        };
        const auto to_place = [&](std::int64_t block) {
            return block < gap ? block : block - distance;
        };
        kit_status status = copy_to_end(gap, count);
        if (!failed(status)) status = renumber(to_copy);
        if (!failed(status)) status = copy_down(gap, count);
        return failed(status) ? status : renumber(to_place);
    }

    // A disk that is too full for the copies gets its room back.
    kit_status copy_to_end(std::int64_t gap, std::int64_t count) {
        const std::int64_t end = map_.old_end();
        const auto is_kept = [&](std::int64_t block) { return map_.keeps(block); };
        kit_status status = copy_blocks(gap, end, end, is_kept);
        if (!failed(status)) status = memos_.write_next_block(end + count);
        if (!failed(status)) return memos_.file.commit();
        memos_.file.cut(end * block_size);
        return status;
    }

    kit_status copy_down(std::int64_t gap, std::int64_t count) {
        const std::int64_t copies = map_.old_end();
        const auto all = [](std::int64_t) { return true; };
        const kit_status status = copy_blocks(copies, copies + count, gap, all);
        return failed(status) ? status : memos_.file.commit();
    }

    // Writes the wanted blocks from `first` up to `end` one after the other, starting at `to`.
    kit_status copy_blocks(std::int64_t first, std::int64_t end, std::int64_t to, auto is_wanted) {
        constexpr std::int64_t chunk_blocks = chunk_size / block_size;
        std::string bytes;
        for (; first < end; first += chunk_blocks) {
            const std::size_t size = std::min(end - first, chunk_blocks) * block_size;
            if (failed(memos_.file.read(first * block_size, size, bytes))) return error_cannot_read;
            bytes.resize(size);  // the file's last block may be short
            thin_out(bytes, block_size,
                     [&](std::size_t offset) { return is_wanted(first + offset / block_size); });
            if (failed(memos_.file.write(to * block_size, bytes))) return error_cannot_write;
            memos_.file.start_commit();
            to += blocks_for(bytes.size());
        }
        return status_ok;
    }

    kit_status cut_off_the_rest() {
        kit_status status = memos_.write_next_block(map_.new_end());
        if (!failed(status)) status = memos_.file.cut(map_.new_end() * block_size);
        return failed(status) ? status : memos_.file.commit();
    }

    kit_status renumber(const std::function<std::int64_t(std::int64_t)>& new_number) {
        return rewrite_table(table_, for_each_reference(table_.layout, new_number));
    }

    TableFile& table_;
    MemoFile& memos_;
    MemoMap map_;
    memo_pack_report& report_;
};

kit_status pack_memos_alone(TableFile& table, MemoFile& memos, memo_pack_report& report) {
    std::int64_t block_count = 0;
    if (const kit_status status = memos.count_blocks(block_count); failed(status)) return status;
    if (block_count - 1 > max_block) return error_memo_file_damaged;
    return MemoPack(table, memos, std::max<std::int64_t>(block_count, 1), report).run();
}

}  // namespace

kit_status pack_records(TableFile& table) {
    const auto remove_deleted = [&](std::string& records) {
        thin_out(records, table.layout.record_length,
                 [&](std::size_t offset) { return records[offset] != deleted_mark; });
        return status_ok;
    };
    return table.file.alone([&] { return rewrite_table(table, remove_deleted); });
}

kit_status pack_memos(TableFile& table, MemoFile& memos, memo_pack_report& report) {
    report = {};
    if (const kit_status refusal = table.check_writable(); failed(refusal)) return refusal;
    if (memos.is_dbase4() || table.layout.info.dialect == Dialect::dbase4) return error_dbase4_memo;
    if (!table.layout.info.has_memo) return error_no_such_field;  // these memos are another table's
    return table.file.alone(
        [&] { return memos.file.alone([&] { return pack_memos_alone(table, memos, report); }); });
}

}  // namespace dbase

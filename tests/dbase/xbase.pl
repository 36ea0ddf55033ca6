# "write TABLE" makes a table with memos; "read TABLE" prints one, a record on each line.
use strict;
use warnings;
use XBase;

my ($job, $path) = @ARGV;
if ($job eq 'write') {
    my $table = XBase->create(
        name           => $path,
        field_names    => [qw(NAME NOTE PRICE DUE PAID)],
        field_types    => [qw(C M N D L)],
        field_lengths  => [20, 10, 9, 8, 1],
        field_decimals => [undef, undef, 3, undef, undef],
    ) or die XBase->errstr;
    $table->set_record(0, 'Ann', 'a' x 700, 1.5, 19931225, 1);
    $table->set_record(1, 'Bob', 'gone', -2, 20000229, 0);
    $table->set_record(2, 'Cy', "two\r\nlines", 0, 20120102, 0);
    $table->delete_record(1);
} else {
    my $table = XBase->new($path) or die XBase->errstr;
    print join('|', map { $_ // '' } $table->get_record($_)), "\n" for 0 .. $table->last_record;
}

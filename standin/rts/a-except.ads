--  Exception identities and occurrences.

with System;
package Ada.Exceptions is
   pragma Preelaborate;

   type Exception_Id is private;
   pragma Preelaborable_Initialization (Exception_Id);

   Null_Id : constant Exception_Id;

   function Exception_Name (Id : Exception_Id) return String;
   function Wide_Exception_Name (Id : Exception_Id) return Wide_String;

   type Exception_Occurrence is limited private;
   pragma Preelaborable_Initialization (Exception_Occurrence);

   type Exception_Occurrence_Access is access all Exception_Occurrence;

   Null_Occurrence : constant Exception_Occurrence;

   procedure Raise_Exception (E       : in Exception_Id;
                              Message : in String := "");
   pragma No_Return (Raise_Exception);

   function Exception_Message (X : Exception_Occurrence) return String;

   procedure Reraise_Occurrence (X : in Exception_Occurrence);

   function Exception_Identity (X : Exception_Occurrence) return Exception_Id;

   function Exception_Name (X : Exception_Occurrence) return String;
   --  Same as Exception_Name (Exception_Identity (X)).

   function Exception_Information (X : Exception_Occurrence) return String;

   procedure Save_Occurrence (Target : out Exception_Occurrence;
                              Source : in Exception_Occurrence);

   function Save_Occurrence (Source : Exception_Occurrence)
     return Exception_Occurrence_Access;

private

   type Exception_Id is new System.Address;

   Null_Id : constant Exception_Id := Exception_Id (System.Null_Address);

   type Exception_Occurrence is record
      Id : Exception_Id := Null_Id;
   end record;

   Null_Occurrence : constant Exception_Occurrence := (Id => Null_Id);

end Ada.Exceptions;
